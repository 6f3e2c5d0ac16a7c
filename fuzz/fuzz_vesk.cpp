// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Fuzzes the whole run in-process: each input is an argument list, run
// through runVesk in a sandbox directory with an existing file in it, and
// every run must end with a status and keep the file rule.
//
// Input: the arguments, each ended by a newline or a NUL byte (a last one
// may go unended), so that a golden case's args file is an input as it is.
// Every '/' becomes '-': the two prefixes are taken alike by every switch
// rule, and without '/' no file name can reach outside the sandbox.
//
// After each run, abort() on any of:
//   - a status other than 1 for an empty argument list, 0 for a request of
//     the help or the version, 0 or 2 otherwise;
//   - a help or version run that leaves a new file or changes the existing one;
//   - a failed run that leaves a new file or changes the existing one;
//   - a completed run that did not write exactly one declaration, of one
//     of its kinds (a lattice with its two end rings; the solid or a hollow
//     piece, cut by its two end planes; each with its own statistics), and
//     at most one side view picture;
//   - a run that leaves a file descriptor open.
// The run's own files are then removed and the existing file restored.
#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/info_request.h"
#include "app/run.h"

namespace {

constexpr const char* existingName = "cone.inc";
constexpr const char* existingContent = "// a scene author's own file; a failed run must keep it\n";

struct Sandbox {
  int directory = -1;  // the sandbox, made once per process
  int home = -1;       // the directory the fuzzer was started in
  std::FILE* console = nullptr;
};

[[noreturn]] void violation(const char* what, const std::vector<std::string>& arguments) {
  std::fprintf(stderr, "vesk_fuzzer: %s; arguments:", what);
  for (std::size_t i = 1; i < arguments.size(); ++i)
    std::fprintf(stderr, " [%s]", arguments[i].c_str());
  std::fprintf(stderr, "\n");
  std::abort();
}

Sandbox& sandbox() {
  static Sandbox made = [] {
    Sandbox s;
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary != nullptr && *temporary ? temporary : "/tmp") + "/vesk-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("vesk_fuzzer: mkdtemp");
      std::abort();
    }
    s.directory = open(pattern.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    s.home = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    s.console = std::fopen("/dev/null", "w");
    if (s.directory < 0 || s.home < 0 || s.console == nullptr) {
      std::perror("vesk_fuzzer: sandbox");
      std::abort();
    }
    return s;
  }();
  return made;
}

std::vector<std::string> splitArguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments{"vesk"};
  std::string argument;
  bool pending = false;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n' || c == '\0') {
      arguments.push_back(argument);
      argument.clear();
      pending = false;
    } else {
      argument += c == '/' ? '-' : c;
      pending = true;
    }
  }
  if (pending) arguments.push_back(argument);
  return arguments;
}

std::set<std::string> directoryEntries() {
  std::set<std::string> names;
  DIR* listing = opendir(".");
  if (listing == nullptr) std::abort();
  while (const dirent* entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(listing);
  return names;
}

std::string contentOf(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeExistingFile() {
  std::ofstream(existingName, std::ios::binary | std::ios::trunc) << existingContent;
}

// The number of times `text` begins a line of `declaration` after its indent.
int linesStarting(const std::string& declaration, const std::string& text) {
  int count = 0;
  for (std::size_t at = declaration.find(text); at != std::string::npos;
       at = declaration.find(text, at + 1)) {
    if (at == 0) continue;
    const std::size_t before = declaration.find_last_not_of(' ', at - 1);
    if (before != std::string::npos && declaration[before] == '\n') ++count;
  }
  return count;
}

// What is wrong with a completed run's declaration, or nothing. It is one of
// three kinds: a lattice, rods with its two end rings and no quadric; the
// solid, one quadric; or a hollow piece, the quadric and an inverted inner
// one, or with a floor an inverted cavity, an intersection of its own that
// holds the inner quadric and the plane of the floor's top. The solid and
// the hollow piece are cut by their two end planes (a declaration without
// them is the whole infinite surface). Where the statistics comments stand,
// they hold a lattice's, a wall's or a floor's figures exactly when the
// declaration is one.
const char* declarationFault(const std::string& declaration) {
  if (declaration.rfind("#declare ", 0) != 0) return "a file without a declaration";
  const bool lattice = declaration.find("\n      union {\n") != std::string::npos;
  const int quadrics =
      linesStarting(declaration, "quadric\n") + linesStarting(declaration, "quadric {\n");
  const int inverted = linesStarting(declaration, "inverse\n");
  const bool hollow = quadrics == 2 && inverted == 1;
  const bool floored = hollow && linesStarting(declaration, "intersection") == 2;
  if (lattice ? quadrics != 0 || linesStarting(declaration, "torus { ") != 2
              : (quadrics != 1 || inverted != 0) && !hollow) {
    return "a declaration of no kind: not a lattice, a solid or a hollow piece";
  }
  if (!lattice && linesStarting(declaration, "plane ") != (floored ? 3 : 2)) {
    return "a declaration without its two end planes, and a floor's where it has one";
  }
  if (declaration.find("// Declaration created by") != std::string::npos &&
      ((declaration.find("// Rods per family ") != std::string::npos) != lattice ||
       (declaration.find("// Wall thickness ") != std::string::npos) != hollow ||
       (declaration.find("// Floor thickness ") != std::string::npos) != floored)) {
    return "statistics comments of another kind of declaration";
  }
  return nullptr;
}

// The lowest free descriptor: a run that leaves one open moves it.
int lowestFreeDescriptor() {
  const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
  close(probe);
  return probe;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> arguments = splitArguments(data, size);
  Sandbox& s = sandbox();
  if (fchdir(s.directory) != 0) std::abort();
  if (directoryEntries() != std::set<std::string>{existingName}) writeExistingFile();
  const int freeDescriptor = lowestFreeDescriptor();

  const int status = runVesk(arguments, s.console);
  std::fflush(s.console);

  if (lowestFreeDescriptor() != freeDescriptor) violation("a descriptor was left open", arguments);
  const bool empty = arguments.size() == 1;
  const bool info = infoRequestOf(arguments) != InfoRequest::none;
  if (info ? status != 0 : empty ? status != 1 : status != 0 && status != 2) {
    violation("unexpected status", arguments);
  }

  const std::set<std::string> names = directoryEntries();
  if (names.count(existingName) == 0) violation("the existing file was removed", arguments);
  const bool existingKept = contentOf(existingName) == existingContent;
  if (status != 0 || info) {
    if (names.size() != 1 || !existingKept) {
      violation("a run without a file changed the files", arguments);
    }
  } else {
    // Exactly one file new or changed holds a declaration; a second one may
    // hold the side view.
    int declarations = 0;
    int pictures = 0;
    for (const std::string& name : names) {
      if (name == existingName && existingKept) continue;
      const std::string content = contentOf(name);
      if (content.rfind("<?xml ", 0) == 0 && content.find("</svg>\n") != std::string::npos) {
        ++pictures;
        continue;
      }
      ++declarations;
      if (const char* fault = declarationFault(content)) violation(fault, arguments);
    }
    if (declarations != 1 || pictures > 1) {
      violation("a completed run did not write one declaration and at most one picture", arguments);
    }
    for (const std::string& name : names) {
      if (name != existingName) unlink(name.c_str());
    }
    if (!existingKept) writeExistingFile();
  }

  if (fchdir(s.home) != 0) std::abort();
  return 0;
}
