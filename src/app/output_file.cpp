// The output file: opened without touching its content when /O is read, and
// given its new content only when the whole declaration is ready.
#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>

namespace {

void closeOutputFile(OutputFile& file) {
  close(file.descriptor);  // the descriptor is gone even when close reports an error
  file.descriptor = -1;
}

// Writes text[from, to) at the same offsets of the file, going on after
// partial writes and interruptions.
bool writeRange(int descriptor, const std::string& text, std::size_t from, std::size_t to) {
  while (from < to) {
    const ssize_t written =
        pwrite(descriptor, text.data() + from, to - from, static_cast<off_t>(from));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    from += static_cast<std::size_t>(written);
  }
  return true;
}

// Writes all of `text` to a stream that has no content to replace.
bool writeAll(int descriptor, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

// Makes `text` the whole content of a regular file of `oldSize` bytes. The
// part beyond the old end is written first: when the disk is full or the file
// may not grow, the file is cut back to its old size and keeps its old bytes.
// Only then are the old bytes overwritten, which needs no more room.
bool replaceContent(int descriptor, const std::string& text, std::size_t oldSize) {
  if (text.size() > oldSize && !writeRange(descriptor, text, oldSize, text.size())) {
    // The old bytes themselves were never touched; cut off the new ones.
    [[maybe_unused]] const int cut = ftruncate(descriptor, static_cast<off_t>(oldSize));
    return false;
  }
  if (!writeRange(descriptor, text, 0, std::min(text.size(), oldSize))) return false;
  return text.size() >= oldSize || ftruncate(descriptor, static_cast<off_t>(text.size())) == 0;
}

}  // namespace

bool openOutputFile(OutputFile& file, const std::string& name) {
  file.name = name;
  file.created = false;
  file.descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file.descriptor >= 0) {
    file.created = true;
    return true;
  }
  if (errno != EEXIST) return false;
  // An existing file is opened as it is; its content is replaced only when
  // the declaration is written. O_NONBLOCK makes a FIFO without a reader fail at
  // once instead of waiting for one.
  file.descriptor = open(name.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (file.descriptor < 0) return false;
  const int flags = fcntl(file.descriptor, F_GETFL);
  if (flags >= 0) fcntl(file.descriptor, F_SETFL, flags & ~O_NONBLOCK);
  return true;
}

bool commitOutputFile(OutputFile& file, const std::string& text) {
  if (file.descriptor < 0) return false;
  struct stat status {};
  bool written = fstat(file.descriptor, &status) == 0;
  // Only a regular file has content to replace; a device or a pipe just
  // receives the text.
  if (written) {
    written = S_ISREG(status.st_mode)
                  ? replaceContent(file.descriptor, text, static_cast<std::size_t>(status.st_size))
                  : writeAll(file.descriptor, text);
  }
  const bool closed = close(file.descriptor) == 0;
  file.descriptor = -1;
  if (written && closed) return true;
  if (file.created) unlink(file.name.c_str());
  return false;
}

void discardOutputFile(OutputFile& file) {
  if (file.descriptor < 0) return;
  closeOutputFile(file);
  if (file.created) unlink(file.name.c_str());
}
