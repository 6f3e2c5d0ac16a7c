// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs vesk as a child process with its standard output sent to a file in a
// temporary working directory.
#include "support/run_vesk.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/directory_listing.h"
#include "support/spawn_child.h"
#include "support/temporary_directory.h"

// Starts the tool in a fresh temporary directory, waits for it and gathers its results.
// runVeskExecutable puts any existing file in place, has veskCommand build the argument list,
// passes it to spawnChild with the paths that catch the streams, and reads everything back through
// readWholeFile. The capture files share the directory with the tool's own files, so they are read
// and removed before namesIn lists what the run left.
std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> veskCommand(const std::vector<std::string>& arguments) {
  // A cross-built tool runs under its emulator: VESK_EMULATOR holds the
  // emulator's command words, separated by '|', or nothing.
  std::vector<std::string> argv;
  std::istringstream emulator(VESK_EMULATOR);
  for (std::string word; std::getline(emulator, word, '|');) {
    // Empty words are dropped, so a||b gives just a and b and no empty argument reaches the
    // command.
    if (!word.empty()) argv.push_back(word);
  }
  argv.push_back(VESK_EXECUTABLE);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return argv;
}

VeskRun runVeskExecutable(const std::vector<std::string>& arguments, const std::string& fileName,
                          const std::optional<std::string>& existingContent, bool errorsOnConsole) {
  namespace fs = std::filesystem;
  const TemporaryDirectory made("vesk-run");
  if (made.path().empty()) throw std::runtime_error("cannot make a temporary directory");
  const fs::path& directory = made.path();

  if (existingContent) {
    // The stream closes at the end of this block, so the content is written out before the child
    // starts.
    std::ofstream out(directory / fileName, std::ios::binary);
    out << *existingContent;
  }

  const std::string consolePath = (directory / ".console").string();
  const std::string errorsPath = (directory / ".errors").string();
  const std::vector<std::string> argv = veskCommand(arguments);
  ChildSetup setup;
  setup.argv = argv;
  setup.directory = directory.string();
  setup.outputPath = consolePath;
  if (!errorsOnConsole) setup.errorsPath = errorsPath;
  const pid_t child = spawnChild(setup);
  if (child < 0) throw std::runtime_error("cannot start " + argv[0]);

  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);

  VeskRun run;
  run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  run.console = readWholeFile(consolePath).value_or("");
  fs::remove(consolePath);
  // With errorsOnConsole this file was never requested: the read then falls back to an empty
  // string, and removing a missing file does nothing.
  run.errors = readWholeFile(errorsPath).value_or("");
  fs::remove(errorsPath);
  run.file = readWholeFile((directory / fileName).string());
  run.leftFiles = namesIn(directory);
  return run;
}
