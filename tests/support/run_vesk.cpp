// Runs vesk as a child process with its standard output sent to a file in a
// temporary working directory.
#include "support/run_vesk.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

std::optional<std::string> readWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

VeskRun runVeskExecutable(const std::vector<std::string>& arguments, const std::string& fileName,
                          const std::optional<std::string>& existingContent,
                          bool errorsOnConsole) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "vesk-run-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const fs::path directory = pattern;

  if (existingContent) {
    std::ofstream out(directory / fileName, std::ios::binary);
    out << *existingContent;
  }

  const std::string consolePath = (directory / ".console").string();
  const std::string errorsPath = (directory / ".errors").string();
  // A cross-built tool runs under its emulator: VESK_EMULATOR holds the
  // emulator's command words, separated by '|', or nothing.
  std::vector<std::string> argv;
  std::istringstream emulator(VESK_EMULATOR);
  for (std::string word; std::getline(emulator, word, '|');) {
    if (!word.empty()) argv.push_back(word);
  }
  argv.push_back(VESK_EXECUTABLE);
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> argvPointers;
  for (std::string& argument : argv) argvPointers.push_back(argument.data());
  argvPointers.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, consolePath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (errorsOnConsole) {
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorsPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, argvPointers[0], &actions, nullptr, argvPointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);

  VeskRun run;
  run.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  run.console = readWholeFile(consolePath).value_or("");
  fs::remove(consolePath);
  run.errors = readWholeFile(errorsPath).value_or("");
  fs::remove(errorsPath);
  run.file = readWholeFile((directory / fileName).string());
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    run.leftFiles.push_back(entry.path().filename().string());
  }
  std::sort(run.leftFiles.begin(), run.leftFiles.end());
  fs::remove_all(directory);
  return run;
}
