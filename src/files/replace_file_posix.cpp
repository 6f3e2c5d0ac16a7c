// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Preparing and staging a replacement, with POSIX file operations.
//
// The temporary is made in the target's directory, so that renaming it over
// the target is one step of the file system. Where the system offers it
// (O_TMPFILE on Linux), the temporary has no name at all until its content is
// complete and flushed: a run that ends in any way before then leaves nothing
// behind. It gets a unique name, watched by the signal handler, just before
// the names change (replace_together_posix.cpp). Elsewhere a named temporary
// (created exclusively, with a unique name) is used; it is removed on failure
// and by the signal handler.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <ctime>
#include <functional>

#include "files/replace_file.h"
#include "files/replace_state_posix.h"
#include "files/same_file.h"
#include "files/signal_cleanup.h"

namespace {

// How many symbolic links are followed before the name is refused, as the
// system itself does.
constexpr int mostLinksFollowed = 40;

// Tries of a fresh temporary name before giving up; each clash is a name that
// another run made at the same moment.
constexpr int mostNameTries = 100;

}  // namespace

void closeDescriptor(int& descriptor) {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

// Hidden, short, with 48 random bits.
std::string freshTemporaryName() {
  unsigned char bits[6] = {};
  if (getrandom(bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    // Without the random source, the process and the clock still make it
    // unique among the runs of this moment.
    static unsigned counter = 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned long long mixed = (static_cast<unsigned long long>(getpid()) << 32) ^
                                     static_cast<unsigned long long>(now.tv_nsec) ^
                                     (++counter * 0x9e3779b97f4a7c15ull);
    for (std::size_t i = 0; i < sizeof bits; ++i) {
      bits[i] = static_cast<unsigned char>(mixed >> (8 * i));
    }
  }
  char name[32];
  std::snprintf(name, sizeof name, ".vesk-%02x%02x%02x%02x%02x%02x.tmp", bits[0], bits[1], bits[2],
                bits[3], bits[4], bits[5]);
  return name;
}

namespace {

// Follows symbolic links at the end of `name` until it names something that
// is not a link, or nothing. `status` is filled when it names something.
int followLinks(const std::string& name, std::string& path, bool& exists, struct stat& status) {
  path = name;
  for (int followed = 0; followed <= mostLinksFollowed; ++followed) {
    if (lstat(path.c_str(), &status) != 0) {
      if (errno != ENOENT) return errno;
      exists = false;
      return 0;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      return 0;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), link.data(), link.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= link.size()) return ENAMETOOLONG;
    link.resize(static_cast<std::size_t>(length));
    if (link.empty()) return ENOENT;
    // A relative link is read from the directory that holds the link.
    const std::size_t slash = path.rfind('/');
    path = link[0] == '/' || slash == std::string::npos ? link : path.substr(0, slash + 1) + link;
  }
  return ELOOP;
}

}  // namespace

int writeAll(int descriptor, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

namespace {

// True when /proc gives each open descriptor a path, through which a
// temporary without a name can be linked into its directory.
bool descriptorPathsAvailable() {
  static const bool available = access("/proc/self/fd", X_OK) == 0;
  return available;
}

// Opens a temporary without a name in the target's directory. Returns 0,
// EOPNOTSUPP when the file system or the system has no such thing, or the
// error that a named one would meet as well.
int openUnnamedTemporary(ReplacementState& state) {
#ifdef O_TMPFILE
  if (!descriptorPathsAvailable()) return EOPNOTSUPP;
  state.temporary = openat(state.directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (state.temporary >= 0) return 0;
  // Kernels and file systems without it answer in several ways.
  if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOENT) {
    return EOPNOTSUPP;
  }
  return errno;
#else
  (void)state;
  return EOPNOTSUPP;
#endif
}

// Creates a named temporary in the target's directory, watched by the signal
// handler from the moment it exists.
int openNamedTemporary(ReplacementState& state) {
  return makeUnderFreshName(
      state.directory,
      [&](const char* name) {
        state.temporary = openat(state.directory, name,
                                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return state.temporary >= 0 ? 0 : errno;
      },
      state.temporaryName, state.watchSlot);
}

// Gives the temporary the permission bits and, where allowed, the owner and
// group of the file it replaces. The owner goes first, since changing it may
// clear the set-id bits.
int keepAttributes(const ReplacementState& state) {
  struct stat old {};
  if (fstatat(state.directory, state.target.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(old.st_mode)) {
    return 0;  // nothing there (any more): the new file keeps the umask's permissions
  }
  struct stat made {};
  if (fstat(state.temporary, &made) != 0) return errno;
  if (made.st_uid != old.st_uid || made.st_gid != old.st_gid) {
    // Only a privileged run may give a file away; the group alone may still
    // be kept when the run's user belongs to it.
    if (fchown(state.temporary, old.st_uid, old.st_gid) != 0) {
      [[maybe_unused]] const int group =
          fchown(state.temporary, static_cast<uid_t>(-1), old.st_gid);
    }
  }
  if (fchmod(state.temporary, old.st_mode & 07777) != 0) return errno;
  return 0;
}

}  // namespace

int makeUnderFreshName(int directory, const std::function<int(const char* name)>& make,
                       std::string& made, int& slot) {
  for (int tries = 0; tries < mostNameTries; ++tries) {
    const std::string name = freshTemporaryName();
    const SignalHold hold;
    const int error = make(name.c_str());
    if (error == 0) {
      made = name;
      slot = watchTemporary(directory, made.c_str());
      return 0;
    }
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

int nameTemporary(ReplacementState& state) {
  if (!state.temporaryName.empty()) return 0;
  return makeUnderFreshName(
      state.directory,
      [&](const char* name) {
        // A privileged process links the descriptor itself; any other goes
        // through the descriptor's path in /proc.
        if (linkat(state.temporary, "", state.directory, name, AT_EMPTY_PATH) == 0) return 0;
        if (errno == EEXIST) return EEXIST;
        char path[64];
        std::snprintf(path, sizeof path, "/proc/self/fd/%d", state.temporary);
        return linkat(AT_FDCWD, path, state.directory, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
      },
      state.temporaryName, state.watchSlot);
}

void removeWatchedName(int directory, std::string& name, int& slot) {
  if (name.empty()) return;
  const SignalHold hold;
  unlinkat(directory, name.c_str(), 0);
  unwatchTemporary(slot);
  slot = -1;
  name.clear();
}

void removeTemporaryName(ReplacementState& state) {
  removeWatchedName(state.directory, state.temporaryName, state.watchSlot);
}

void removeKeptName(ReplacementState& state) {
  removeWatchedName(state.directory, state.keptName, state.keptSlot);
}

void ReplacementStateDeleter::operator()(ReplacementState* state) const noexcept {
  abandonReplacement(*state);
  delete state;
}

namespace {

// Opens a device or a pipe to be written as it is. O_NONBLOCK makes a pipe
// without a reader fail at once instead of waiting for one; the text is then
// written in the ordinary way.
Replacement openInPlace(const std::string& name, int& error) {
  Replacement state(new ReplacementState);
  state->device = open(name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (state->device < 0) {
    error = errno;
    return nullptr;
  }
  const int flags = fcntl(state->device, F_GETFL);
  if (flags >= 0) fcntl(state->device, F_SETFL, flags & ~O_NONBLOCK);
  return state;
}

// Opens the folder of `path`, the file (existing or not) to be replaced.
Replacement prepareFile(const std::string& path, bool exists, int& error) {
  Replacement state(new ReplacementState);
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "."
                             : slash == 0               ? "/"
                                                        : path.substr(0, slash);
  state->target = slash == std::string::npos ? path : path.substr(slash + 1);
  if (state->target.empty() || state->target == "." || state->target == "..") {
    error = EISDIR;
    return nullptr;
  }
  state->directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (state->directory < 0) {
    error = errno;
    return nullptr;
  }
  // The temporary needs a writable directory; a file that exists must itself
  // be writable, so that a file its owner protected from writing is refused
  // rather than replaced.
  if (faccessat(state->directory, ".", W_OK | X_OK, AT_EACCESS) != 0 ||
      (exists && faccessat(state->directory, state->target.c_str(), W_OK, AT_EACCESS) != 0)) {
    error = errno;
    return nullptr;
  }
  return state;
}

}  // namespace

Replacement prepareReplacement(const std::string& name, int& error) {
  error = 0;
  if (name.empty()) {
    error = ENOENT;
    return nullptr;
  }
  // What the name opens, through every link, the system's own included:
  // /dev/stdout or /dev/fd/N lead through /proc to a pipe or a terminal,
  // whose link text ("pipe:[N]") is no path.
  struct stat opened {};
  const bool reachable = stat(name.c_str(), &opened) == 0;
  if (!reachable && errno != ENOENT) {
    error = errno;
    return nullptr;
  }
  if (reachable && S_ISDIR(opened.st_mode)) {
    error = EISDIR;
    return nullptr;
  }
  if (reachable && !S_ISREG(opened.st_mode)) return openInPlace(name, error);

  // A file is replaced under the name its links end at, or created there.
  std::string path;
  bool exists = false;
  struct stat status {};
  error = followLinks(name, path, exists, status);
  if (error != 0) return nullptr;
  // A file reached through a descriptor (/dev/fd/N) may have lost its name
  // since ("cone.inc (deleted)"), and then has none to replace. (Another run
  // may replace or create the name meanwhile; that changes nothing here.)
  if (reachable && !exists) {
    error = ENOENT;
    return nullptr;
  }
  if (exists && !S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? EISDIR : ENOENT;
    return nullptr;
  }
  return prepareFile(path, exists, error);
}

bool writtenInPlace(const ReplacementState& state) { return state.device >= 0; }

int writeThroughStream(ReplacementState& state, std::FILE* stream) {
  if (state.directory < 0 || state.temporary >= 0 || stream == nullptr) return 0;
  const int descriptor = fileno(stream);
  struct stat written {};
  struct stat target {};
  if (descriptor < 0 || fstat(descriptor, &written) != 0 || !S_ISREG(written.st_mode) ||
      fstatat(state.directory, state.target.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0 ||
      !sameFile(written, target)) {
    return 0;
  }
  // The copy shares the stream's position (and its appending), so the text
  // lands where the stream's own next byte would.
  const int copy = fcntl(descriptor, F_DUPFD_CLOEXEC, 3);
  if (copy < 0) return errno;
  closeDescriptor(state.directory);
  state.device = copy;
  return 0;
}

namespace {

// True when `status` is the system's null device.
bool isNullDevice(const struct stat& status) {
  struct stat null {};
  return S_ISCHR(status.st_mode) && stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
         status.st_rdev == null.st_rdev;
}

// True when the two descriptors written in place reach one pipe, terminal or
// device other than the null device.
bool sameStream(int first, int second) {
  struct stat firstStatus {};
  struct stat secondStatus {};
  if (fstat(first, &firstStatus) != 0 || fstat(second, &secondStatus) != 0) return false;
  const bool oneDevice = S_ISCHR(firstStatus.st_mode) && S_ISCHR(secondStatus.st_mode) &&
                         firstStatus.st_rdev == secondStatus.st_rdev;
  return (oneDevice || sameFile(firstStatus, secondStatus)) && !isNullDevice(firstStatus);
}

}  // namespace

bool sameTarget(const ReplacementState& first, const ReplacementState& second) {
  if (first.device >= 0 && second.device >= 0) return sameStream(first.device, second.device);
  if (first.directory < 0 || second.directory < 0) return false;
  struct stat firstFolder {};
  struct stat secondFolder {};
  if (fstat(first.directory, &firstFolder) != 0 || fstat(second.directory, &secondFolder) != 0) {
    return false;
  }
  if (sameFile(firstFolder, secondFolder) && first.target == second.target) return true;
  // One file under two names: replacing the one would leave the other.
  struct stat firstFile {};
  struct stat secondFile {};
  return fstatat(first.directory, first.target.c_str(), &firstFile, AT_SYMLINK_NOFOLLOW) == 0 &&
         fstatat(second.directory, second.target.c_str(), &secondFile, AT_SYMLINK_NOFOLLOW) == 0 &&
         sameFile(firstFile, secondFile);
}

int stageReplacement(ReplacementState& state, const std::string& text) {
  if (state.device >= 0) {
    state.deviceText = text;  // written when the replacement completes, after every file is staged
    return 0;
  }
  if (state.directory < 0 || state.temporary >= 0) return EBADF;
  int error = openUnnamedTemporary(state);
  if (error == EOPNOTSUPP) error = openNamedTemporary(state);
  if (error == 0) error = writeAll(state.temporary, text);
  if (error == 0) error = keepAttributes(state);
  if (error == 0 && fsync(state.temporary) != 0) error = errno;
  if (error != 0) {
    removeTemporaryName(state);
    closeDescriptor(state.temporary);
  }
  return error;
}

void abandonReplacement(ReplacementState& state) noexcept {
  removeKeptName(state);
  removeTemporaryName(state);
  closeDescriptor(state.temporary);
  closeDescriptor(state.device);
  closeDescriptor(state.directory);
}
