// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// posix_spawn with file actions, so that the child's directory and files are
// set up without a fork of the test process.
#include "support/spawn_child.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers exec wants, into `words`, ended by a null pointer.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t spawnChild(const ChildSetup& setup) {
  if (setup.argv.empty()) return -1;
  std::vector<std::string> argv = setup.argv;
  std::vector<std::string> environment = setup.environment.value_or(std::vector<std::string>{});
  const std::vector<char*> argvPointers = pointersTo(argv);
  const std::vector<char*> environmentPointers = pointersTo(environment);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, setup.directory.c_str());
  if (setup.noInput) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  if (!setup.outputPath.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, setup.outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  if (setup.errorsPath.empty()) {
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, setup.errorsPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  for (const auto& [own, childs] : setup.passed) {
    posix_spawn_file_actions_adddup2(&actions, own, childs);
  }
  pid_t child = -1;
  const int spawned = posix_spawn(&child, argvPointers[0], &actions, nullptr, argvPointers.data(),
                                  setup.environment ? environmentPointers.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}
