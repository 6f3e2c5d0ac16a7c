// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
#include "support/directory_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// A missing file and an empty one both give an empty string, so callers can't tell them apart by
// the result.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

int runIn(const fs::path& directory, const std::vector<std::string>& command, std::string& console,
          const fs::path& errorsFile, long fileSizeLimit) {
  std::vector<char*> argv;
  // execv takes pointers to mutable characters, so they point into this copy, which must stay
  // unchanged until the child has used them.
  std::vector<std::string> copy = command;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string where = directory.string();
  const std::string errorsName = errorsFile.string();
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the program; the duplicates that dup2 makes on 0, 1
  // and 2 lack the flag and stay open.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    // The reasons on standard error name the system's own error texts, which
    // differ between the systems; they are not compared, only shown when a
    // run fails.
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    // Opened before chdir, so a relative name counts from the caller's folder, whereas a relative
    // command[0] is looked up from `directory`.
    const int errors = open(errorsName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (chdir(where.c_str()) != 0 || in < 0 || errors < 0 || dup2(pipeEnds[1], 1) < 0 ||
        dup2(in, 0) < 0 || dup2(errors, 2) < 0) {
      // _exit skips the stdio buffers inherited from the parent, which would otherwise be flushed
      // twice. 126 marks a failed setup, 127 a failed execv.
      _exit(126);
    }
    if (fileSizeLimit >= 0) {
      // An ignored signal stays ignored across execv, which a handler would not.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  // While the parent held this write end, the read loop would never see the end of the output.
  close(pipeEnds[1]);
  console.clear();
  char chunk[65536];
  for (;;) {
    // The pipe is drained before waitpid, since a child blocked on a full pipe would never exit.
    const ssize_t got = read(pipeEnds[0], chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    console.append(chunk, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (child < 0) return -1;
  // A run ended by SIGKILL, signal 9, gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

std::map<std::string, std::string> entriesOf(const fs::path& directory) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    entries[name] = entry.is_directory() ? "<dir>" : readFile(entry.path());
  }
  return entries;
}

Outcome runAndCollect(const fs::path& directory, const std::vector<std::string>& command,
                      long fileSizeLimit) {
  Outcome outcome;
  // For a directory "runs/a" this is "runs/a.stderr", beside the folder, so it doesn't appear
  // among the entries.
  const fs::path errorsFile = directory.string() + ".stderr";
  outcome.status = runIn(directory, command, outcome.console, errorsFile, fileSizeLimit);
  outcome.entries = entriesOf(directory);
  outcome.errors = readFile(errorsFile);
  fs::remove(errorsFile);
  return outcome;
}

std::string errorsShown(const Outcome& outcome) {
  std::string shown;
  for (const char c : outcome.errors.substr(0, 300)) shown += (c == '\n' || c == '\r') ? ' ' : c;
  return shown.empty() ? "" : " (stderr: " + shown + ")";
}
