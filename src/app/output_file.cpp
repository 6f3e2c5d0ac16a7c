// The output file: opened without touching its content when /O is read, and
// emptied and written only when the whole declaration is ready.
#include "app/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace {

void closeOutputFile(OutputFile& file) {
  close(file.descriptor);  // the descriptor is gone even when close reports an error
  file.descriptor = -1;
}

// Writes all of `text`, going on after partial writes and interruptions.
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
  // An existing file is opened as it is; it is emptied only when the
  // declaration is written. O_NONBLOCK makes a FIFO without a reader fail at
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
  if (written && S_ISREG(status.st_mode)) written = ftruncate(file.descriptor, 0) == 0;
  if (written) written = writeAll(file.descriptor, text);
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
