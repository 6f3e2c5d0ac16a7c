// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Proves the Windows build against the Linux build: runs vesk.exe (under a
// runner such as wine64) and the Linux vesk on the same requests, each in a
// fresh directory of its own, and compares what they leave.
//
//   windows_compare --linux VESK --runner RUNNER --exe VESK.EXE --golden DIR
//                   [--requests N] [--seed S] [--jobs J] [--work DIR]
//
// The checks:
//   - the recorded runs in DIR (tests/golden): vesk.exe gives their status,
//     console and file, with every line ending in CR LF;
//   - N seeded random requests, valid ones and errors, lattices and hollow
//     pieces among them (now and then both, which is refused), some onto an
//     existing file, an unopenable name or a non-ASCII name: the same status
//     from both builds, and the same console and files once CR LF is read
//     as LF; what vesk.exe writes ends every line with CR LF; no other file
//     is left;
//   - failed writes under a file size limit (SIGXFSZ ignored, so a write
//     fails instead of the process dying): status 2, the write error, an
//     existing file keeps its bytes, nothing else is left;
//   - runs killed while they are held on the console: the name is as it was
//     and the system removes the temporary;
//   - a declaration and its picture written together onto old files, as the
//     Linux build writes them, with nothing else left; and /O and /V naming
//     one file by spellings Windows allows, refused;
//   - /O naming the file that the console is sent to (appended to or
//     emptied): written in place after the console's text, as on Linux;
//   - eight runs at once onto one pair, round after round: each round
//     leaves the pair of one run.
// Prints one line per failure and a closing "N passed, N failed" line; exits
// non-zero when anything failed.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string linuxTool;
  std::string runner;
  std::string windowsTool;
  std::string goldenDir;
  fs::path work = fs::temp_directory_path() / "vesk-windows-compare";
  int requests = 1200;
  std::uint64_t seed = 20261223;
  int jobs = 8;
};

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

std::string withCrLf(const std::string& text) {
  std::string lines;
  for (const char c : text) {
    if (c == '\n') lines.push_back('\r');
    lines.push_back(c);
  }
  return lines;
}

std::string crLfAsLf(const std::string& text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    lines.push_back(text[i]);
  }
  return lines;
}

// One run of a program in `directory`, its standard output read through a
// pipe (so a file size limit applies to the files it writes, not to its
// console) and its standard error kept in `errorsFile`, outside the
// directory. With a size limit, SIGXFSZ is ignored so an oversized write
// fails. Returns the exit status, or 128 + the signal that ended the process.
int runIn(const fs::path& directory, const std::vector<std::string>& command, std::string& console,
          const fs::path& errorsFile, long fileSizeLimit = -1) {
  std::vector<char*> argv;
  std::vector<std::string> copy = command;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string where = directory.string();
  const std::string errorsName = errorsFile.string();
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    // The reasons on standard error name the system's own error texts, which
    // differ between the systems; they are not compared, only shown when a
    // run fails.
    const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int errors = open(errorsName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (chdir(where.c_str()) != 0 || in < 0 || errors < 0 || dup2(pipeEnds[1], 1) < 0 ||
        dup2(in, 0) < 0 || dup2(errors, 2) < 0) {
      _exit(126);
    }
    if (fileSizeLimit >= 0) {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(fileSizeLimit), static_cast<rlim_t>(fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  console.clear();
  char chunk[65536];
  for (;;) {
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
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

// What a run left: its console, its status and every other entry of its
// directory (a folder as "<dir>"), and what it wrote on standard error.
struct Outcome {
  int status = -1;
  std::string console;
  std::map<std::string, std::string> entries;
  std::string errors;
};

Outcome runAndCollect(const fs::path& directory, const std::vector<std::string>& command,
                      long fileSizeLimit = -1) {
  Outcome outcome;
  const fs::path errorsFile = directory.string() + ".stderr";
  outcome.status = runIn(directory, command, outcome.console, errorsFile, fileSizeLimit);
  for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
    const std::string name = entry.path().filename().string();
    outcome.entries[name] = entry.is_directory() ? "<dir>" : readFile(entry.path());
  }
  outcome.errors = readFile(errorsFile);
  fs::remove(errorsFile);
  return outcome;
}

// The start of what a run wrote on standard error, on one line, for a
// failure report.
std::string errorsShown(const Outcome& outcome) {
  std::string shown;
  for (const char c : outcome.errors.substr(0, 300)) shown += (c == '\n' || c == '\r') ? ' ' : c;
  return shown.empty() ? "" : " (stderr: " + shown + ")";
}

// A run of vesk.exe under the runner. On a loaded machine the runner now and
// then fails to start a program at all: it ends at once with no console
// output. vesk.exe prints to the console before it does anything else (its
// banner, its usage, its version), so such a run never reached the tool and
// nothing is learnt from it; it is prepared and run again, at most twice
// more, and each retry is shown. A fault of the tool itself repeats and still
// fails.
Outcome runWindows(const fs::path& directory, const std::vector<std::string>& command,
                   const std::function<void()>& prepare, long fileSizeLimit = -1) {
  Outcome outcome;
  for (int attempt = 0; attempt < 3; ++attempt) {
    fs::remove_all(directory);
    fs::create_directories(directory);
    prepare();
    outcome = runAndCollect(directory, command, fileSizeLimit);
    if (!outcome.console.empty()) break;
    std::printf("retry: %s ended with status %d and no console output%s\n",
                directory.filename().string().c_str(), outcome.status,
                errorsShown(outcome).c_str());
  }
  return outcome;
}

// A request and what its directories hold before the run.
struct Request {
  std::vector<std::string> arguments;
  std::optional<std::string> existing;  // old bytes of cone.inc
  bool withFolder = false;              // a folder named "adir" exists
};

// Deterministic choices from a seeded engine (the standard fixes the
// engine's sequence; its distributions are left to each library, so none is
// used).
struct Choices {
  std::mt19937_64 engine;
  std::uint64_t below(std::uint64_t n) { return engine() % n; }
  bool percent(int p) { return below(100) < static_cast<std::uint64_t>(p); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

  // A plain decimal in [low, low + span) with up to `decimals` fraction digits.
  std::string decimal(int low, int span, int decimals) {
    std::string text = std::to_string(low + static_cast<int>(below(span)));
    const int digits = static_cast<int>(below(decimals + 1));
    if (digits > 0) {
      text += '.';
      for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + below(10));
    }
    return text;
  }
};

const std::vector<std::string> badNumbers = {"1.2.3",
                                             "-",
                                             "2-",
                                             "abc",
                                             "",
                                             "1e5",
                                             "+3",
                                             "--2",
                                             "0x10",
                                             "3,5",
                                             ".",
                                             "-.",
                                             "9" + std::string(60, '0')};

std::string switchText(Choices& choices, std::string letters) {
  static const std::vector<std::string> prefixes = {"/", "/", "/", "-", ""};
  for (char& c : letters) {
    if (choices.percent(30)) c = static_cast<char>(c ^ 0x20);
  }
  return choices.pick(prefixes) + letters;
}

void addValue(Choices& choices, std::vector<std::string>& arguments, const std::string& letters,
              const std::string& value) {
  if (choices.percent(15)) {
    arguments.push_back(switchText(choices, letters));
    arguments.push_back(value);
  } else {
    arguments.push_back(switchText(choices, letters) + value);
  }
}

Request makeRequest(Choices& choices) {
  Request request;
  std::vector<std::string>& arguments = request.arguments;
  if (choices.percent(1)) return request;  // the empty command line

  const bool broken = choices.percent(35);
  const int fault = static_cast<int>(choices.below(12));
  const bool aGiven = choices.percent(25);
  std::string aText = choices.decimal(0, 3, 6);
  if (aText == "0") aText = "0.5";
  const auto radius = [&] {
    std::string text = choices.decimal(aGiven ? 3 : 1, 30, 15);
    if (text == "1" || text == "0") text = "1.5";
    if (choices.percent(20)) text = "-" + text;
    return text;
  };

  std::vector<std::vector<std::string>> parts;
  const auto part = [&](const std::string& letters, const std::string& value) {
    std::vector<std::string> one;
    addValue(choices, one, letters, value);
    parts.push_back(one);
  };
  part("R", broken && fault == 0 ? choices.pick(badNumbers) : radius());
  if (!(broken && fault == 1)) part("R", radius());
  if (broken && fault == 2) part("R", radius());
  if (aGiven) part("A", broken && fault == 3 ? std::string("0") : aText);
  if (choices.percent(20)) part("B", choices.decimal(0, 5, 8) + "1");
  if (choices.percent(25)) {
    part("L", broken && fault == 4 ? choices.pick(badNumbers) : choices.decimal(1, 60, 10));
  } else if (choices.percent(25)) {
    static const std::vector<std::string> badAngles = {"0", "90", "95.5", "-10"};
    part("T", broken && fault == 5 ? choices.pick(badAngles) : choices.decimal(1, 89, 10));
  }
  // A hollow piece: a wall of up to 0.9, most made, some refused; now and
  // then with a floor, most made, some thicker than the piece.
  if (choices.percent(15)) {
    part("S", choices.decimal(0, 1, 4));
    if (choices.percent(40)) part("F", choices.decimal(0, 3, 4) + "1");
  }
  static const std::vector<std::string> flags = {"C", "PB", "NS", "NB"};
  for (const std::string& flag : flags) {
    if (choices.percent(25)) parts.push_back({switchText(choices, flag)});
  }
  if (broken && fault == 6) parts.push_back({switchText(choices, choices.pick(flags))});
  // A lattice of rods, in the 3.x syntax it needs; now and then without it,
  // or with a wall as well, which are refused.
  if (choices.percent(15)) {
    part("W", choices.decimal(3, 60, 0));
    if (choices.percent(40)) part("D", choices.decimal(0, 2, 4) + "1");
    if (!choices.percent(10)) parts.push_back({switchText(choices, "P3")});
  }
  if (choices.percent(20)) {
    static const std::vector<std::string> names = {"kegel",      "my%scone %d",  "Cone_2",
                                                   "hyper cone", "dur\xc3\xbcm", "x"};
    part("N", choices.pick(names));
  }
  if (broken && fault == 7) {
    static const std::vector<std::string> unknown = {"/X9", "/Q", "/RR2", "/Z", "/Obar.inc"};
    parts.push_back({choices.pick(unknown)});
  }

  std::string output = "cone.inc";
  if (choices.percent(8)) output = "kegel \xc3\xbc.inc";
  if (broken && fault == 8) {
    request.withFolder = true;
    output = "adir";
  }
  if (broken && fault == 9) output = "missing/cone.inc";
  if (!(broken && fault == 10)) part("O", output);
  if (choices.percent(20)) {
    std::string old;
    const int lines = static_cast<int>(choices.below(300));
    for (int i = 0; i < lines; ++i) old += "// old scene line\n";
    request.existing = old;
  }

  // Shuffle the parts, keeping the two radii in their order.
  for (std::size_t i = parts.size(); i > 1; --i) std::swap(parts[i - 1], parts[choices.below(i)]);
  for (const std::vector<std::string>& one : parts) {
    arguments.insert(arguments.end(), one.begin(), one.end());
  }
  // A value switch at the very end with its value missing.
  if (broken && fault == 11) arguments.push_back(switchText(choices, "R"));
  return request;
}

std::string describe(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += " [" + argument + "]";
  return text.empty() ? " (no arguments)" : text;
}

struct Tally {
  std::mutex lock;
  int passed = 0;
  int failed = 0;
  std::map<int, int> statuses;  // of the requests' Linux runs
  void record(const std::string& what, const std::string& problem) {
    std::lock_guard<std::mutex> guard(lock);
    if (problem.empty()) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL%s: %s\n", what.c_str(), problem.c_str());
    }
  }
};

fs::path freshDirectory(const Options& options, const std::string& name) {
  const fs::path directory = options.work / name;
  fs::remove_all(directory);
  fs::create_directories(directory);
  return directory;
}

std::vector<std::string> windowsCommand(const Options& options,
                                        const std::vector<std::string>& arguments) {
  std::vector<std::string> command{options.runner, options.windowsTool};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

// The Windows run against the Linux run of the same request.
std::string compareRequest(const Options& options, const Request& request, int index,
                           Tally& tally) {
  Outcome outcomes[2];
  for (int side = 0; side < 2; ++side) {
    const fs::path directory =
        freshDirectory(options, "request-" + std::to_string(index) + (side ? "-win" : "-linux"));
    const auto prepare = [&] {
      if (request.existing) writeFile(directory / "cone.inc", *request.existing);
      if (request.withFolder) fs::create_directory(directory / "adir");
    };
    if (side) {
      outcomes[side] = runWindows(directory, windowsCommand(options, request.arguments), prepare);
    } else {
      prepare();
      std::vector<std::string> command{options.linuxTool};
      command.insert(command.end(), request.arguments.begin(), request.arguments.end());
      outcomes[side] = runAndCollect(directory, command);
    }
    fs::remove_all(directory);
  }
  const Outcome& linux = outcomes[0];
  const Outcome& windows = outcomes[1];
  {
    std::lock_guard<std::mutex> guard(tally.lock);
    ++tally.statuses[linux.status];
  }
  if (linux.status != windows.status) {
    return "status " + std::to_string(windows.status) + ", Linux " + std::to_string(linux.status) +
           errorsShown(windows);
  }
  if (windows.console != withCrLf(linux.console)) return "console bytes differ";
  if (windows.entries.size() != linux.entries.size()) return "different files left";
  for (const auto& [name, bytes] : linux.entries) {
    const auto found = windows.entries.find(name);
    if (found == windows.entries.end()) return "no " + name;
    if (crLfAsLf(found->second) != bytes) return name + " differs";
    const bool untouched = request.existing && name == "cone.inc" && bytes == *request.existing;
    if (!untouched && bytes != "<dir>" && found->second != withCrLf(bytes)) {
      return name + " has a line not ending in CR LF";
    }
  }
  return "";
}

// A recorded run: vesk.exe must give exactly its bytes, with CR LF lines.
std::string compareGolden(const Options& options, const fs::path& recorded) {
  std::vector<std::string> arguments;
  std::istringstream lines(readFile(recorded / "args"));
  for (std::string line; std::getline(lines, line);) arguments.push_back(line);
  const fs::path directory = freshDirectory(options, "golden-" + recorded.filename().string());
  const Outcome run = runWindows(directory, windowsCommand(options, arguments), [] {});
  fs::remove_all(directory);
  if (std::to_string(run.status) + "\n" != readFile(recorded / "status")) {
    return "status " + std::to_string(run.status) + errorsShown(run);
  }
  if (run.console != withCrLf(readFile(recorded / "console"))) return "console bytes differ";
  const bool expectFile = fs::exists(recorded / "cone.inc");
  if (run.entries.size() != (expectFile ? 1u : 0u)) return "different files left";
  if (expectFile && run.entries.begin()->second != withCrLf(readFile(recorded / "cone.inc"))) {
    return "cone.inc differs";
  }
  return "";
}

// A write that fails under a size limit of 1 KiB: the run reports it, an
// existing file keeps its bytes, and no temporary is left.
std::string checkFailedWrite(const Options& options, const std::optional<std::string>& existing,
                             const std::string& name) {
  const fs::path directory = freshDirectory(options, "size-limit-" + name);
  const std::vector<std::string> arguments{"/R2", "/R3", "/L10", "/Obig.inc"};
  const Outcome run = runWindows(
      directory, windowsCommand(options, arguments),
      [&] {
        if (existing) writeFile(directory / "big.inc", *existing);
      },
      1024);
  fs::remove_all(directory);
  if (run.status != 2) return "status " + std::to_string(run.status) + errorsShown(run);
  const std::string message = "Error writing output file: big.inc\r\n";
  if (run.console.size() < message.size() ||
      run.console.compare(run.console.size() - message.size(), message.size(), message) != 0) {
    return "no write error on the console";
  }
  if (existing) {
    if (run.entries.size() != 1 || run.entries.count("big.inc") == 0) return "files left";
    if (run.entries.at("big.inc") != *existing) return "the existing file changed";
  } else if (!run.entries.empty()) {
    return "files left";
  }
  return "";
}

// A run killed while it is held on a full console pipe, after it has made its
// temporary: the name keeps its old bytes (or stays absent) and the system
// removes the temporary by itself.
std::string checkKilledRun(const Options& options, const std::optional<std::string>& existing,
                           const std::string& name) {
  const fs::path directory = freshDirectory(options, "killed-" + name);
  if (existing) writeFile(directory / "cone.inc", *existing);
  // About 280 KB of progress lines: far more than a pipe holds.
  std::vector<std::string> copy = windowsCommand(options, {"/R2", "/R3", "/T89.9", "/Ocone.inc"});
  std::vector<char*> argv;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string where = directory.string();
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(where.c_str()) != 0 || dup2(pipeEnds[1], 1) < 0) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  const auto entries = [&] {
    std::size_t count = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      ++count;
    }
    return count;
  };
  const std::size_t before = existing ? 1 : 0;
  bool sawTemporary = false;
  for (int wait = 0; wait < 400 && !sawTemporary; ++wait) {
    sawTemporary = entries() > before;
    if (!sawTemporary) usleep(50000);
  }
  // Let the run fill the pipe and block on it, then end it without warning.
  usleep(300000);
  kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  close(pipeEnds[0]);
  bool gone = false;
  for (int wait = 0; wait < 100 && !gone; ++wait) {
    gone = entries() == before;
    if (!gone) usleep(50000);
  }
  const std::optional<std::string> left = fs::exists(directory / "cone.inc")
                                              ? std::optional(readFile(directory / "cone.inc"))
                                              : std::nullopt;
  fs::remove_all(directory);
  if (!sawTemporary) return "the run made no temporary";
  if (!WIFSIGNALED(status)) return "the run was not held on the console";
  if (!gone) return "a temporary was left";
  if (left != existing) return "the name changed";
  return "";
}

// A declaration and a picture written together onto old files: both as the
// Linux build writes them, with CR LF lines, and nothing else left (no
// temporary, no backup of an old file).
std::string checkPair(const Options& options) {
  const std::vector<std::string> arguments{"/R2", "/R3", "/L10", "/Ocone.inc", "/Vside.svg"};
  const auto prepare = [](const fs::path& directory) {
    writeFile(directory / "cone.inc", "// old scene\n");
    writeFile(directory / "side.svg", "<svg/>\n");
  };
  const fs::path linuxDirectory = freshDirectory(options, "pair-linux");
  prepare(linuxDirectory);
  std::vector<std::string> command{options.linuxTool};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const Outcome linux = runAndCollect(linuxDirectory, command);
  const fs::path directory = freshDirectory(options, "pair-windows");
  const Outcome windows =
      runWindows(directory, windowsCommand(options, arguments), [&] { prepare(directory); });
  fs::remove_all(linuxDirectory);
  fs::remove_all(directory);
  if (linux.status != 0 || windows.status != 0) {
    return "status " + std::to_string(windows.status) + errorsShown(windows);
  }
  if (windows.entries.size() != 2) return "different files left";
  for (const char* name : {"cone.inc", "side.svg"}) {
    if (windows.entries.count(name) == 0 ||
        windows.entries.at(name) != withCrLf(linux.entries.at(name))) {
      return std::string(name) + " differs";
    }
  }
  return "";
}

// /O and /V naming one file by two of the spellings Windows allows: refused
// with the same-file message, and nothing written.
std::string checkSameFileSpellings(const Options& options) {
  for (const std::string spelling : {".\\cone.inc", "CONE.INC", "sub\\..\\cone.inc", "cone.inc."}) {
    const fs::path directory = freshDirectory(options, "same-file");
    const Outcome run = runWindows(
        directory, windowsCommand(options, {"/R2", "/R3", "/Ocone.inc", "/V" + spelling}),
        [&] { fs::create_directories(directory / "sub"); });
    fs::remove_all(directory);
    const std::string message = "ERROR: picture filename is the output filename: " + spelling;
    if (run.status != 2 || run.console.find(message + "\r\n") == std::string::npos) {
      return spelling + ": status " + std::to_string(run.status) + errorsShown(run);
    }
    if (run.entries.size() != 1) return spelling + ": files left";
  }
  return "";
}

// Starts `command` in `directory` with its standard output on `console`
// (appended to, or emptied first) and its standard error nowhere. Returns
// the child's process id, or -1.
pid_t startOntoFile(const fs::path& directory, const std::vector<std::string>& command,
                    const fs::path& console, bool append) {
  std::vector<std::string> copy = command;
  std::vector<char*> argv;
  for (std::string& argument : copy) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string where = directory.string();
  const std::string consoleName = console.string();
  const pid_t child = fork();
  if (child == 0) {
    const int out =
        open(consoleName.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : O_TRUNC), 0644);
    const int null = open("/dev/null", O_RDWR);
    if (chdir(where.c_str()) != 0 || out < 0 || null < 0 || dup2(out, 1) < 0 || dup2(null, 0) < 0 ||
        dup2(null, 2) < 0) {
      _exit(126);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

int finishChild(pid_t child) {
  int status = 0;
  if (child < 0) return -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// `vesk.exe /Olog.txt >>log.txt` (and `>log.txt`): the file the console is
// sent to is written in place through the console, after its text so far,
// never moved over: it holds what it held, the console's text and the
// declaration in the Linux build's order, with CR LF lines.
std::string checkConsoleFile(const Options& options) {
  for (const bool append : {true, false}) {
    const std::string how = append ? ">>" : ">";
    std::string logs[2];
    for (const int side : {0, 1}) {
      const fs::path directory = freshDirectory(options, "console-file");
      const fs::path log = directory / "log.txt";
      const std::vector<std::string> arguments{"/R2", "/R3", "/Olog.txt"};
      std::vector<std::string> command{options.linuxTool};
      command.insert(command.end(), arguments.begin(), arguments.end());
      // The runner may fail to start the program at all (see runWindows).
      for (int attempt = 0; attempt < 3; ++attempt) {
        writeFile(log, "keep\n");
        const int status = finishChild(startOntoFile(
            directory, side == 0 ? command : windowsCommand(options, arguments), log, append));
        logs[side] = readFile(log);
        if (status == 0 || logs[side] != "keep\n") break;
      }
      std::size_t entries = 0;
      for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(directory)) {
        ++entries;
      }
      fs::remove_all(directory);
      if (entries != 1) return how + ": files left beside log.txt";
    }
    if (logs[1] != (append ? "keep\n" : "") + withCrLf(logs[0].substr(append ? 5 : 0))) {
      return how + ": log.txt differs: " + crLfAsLf(logs[1]).substr(0, 120);
    }
  }
  return "";
}

// Eight runs at once onto one declaration and one picture, each with a pair
// of its own, round after round: every run succeeds, and after every round
// the two names hold the pair of one run, as the Linux build writes it, with
// nothing else left.
std::string checkRacingRuns(const Options& options) {
  constexpr int runCount = 8;
  const auto argumentsOf = [](int run) {
    return std::vector<std::string>{"/R2", "/R" + std::to_string(3 + run), "/Ocone.inc",
                                    "/Vside.svg"};
  };
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int run = 0; run < runCount; ++run) {
    const fs::path directory = freshDirectory(options, "racing-linux");
    std::vector<std::string> command{options.linuxTool};
    const std::vector<std::string> arguments = argumentsOf(run);
    command.insert(command.end(), arguments.begin(), arguments.end());
    Outcome linux = runAndCollect(directory, command);
    pairs.push_back({withCrLf(linux.entries["cone.inc"]), withCrLf(linux.entries["side.svg"])});
    fs::remove_all(directory);
  }
  const fs::path directory = freshDirectory(options, "racing");
  const fs::path consoles = freshDirectory(options, "racing-consoles");
  std::string problem;
  for (int round = 0; round < 40 && problem.empty(); ++round) {
    std::vector<pid_t> children;
    for (int run = 0; run < runCount; ++run) {
      children.push_back(startOntoFile(directory, windowsCommand(options, argumentsOf(run)),
                                       consoles / std::to_string(run), false));
    }
    for (int run = 0; run < runCount; ++run) {
      const int status = finishChild(children[run]);
      // A run the runner never started shows nothing (see runWindows).
      if (status != 0 && !readFile(consoles / std::to_string(run)).empty()) {
        problem = "round " + std::to_string(round) + ": status " + std::to_string(status);
      }
    }
    const std::pair<std::string, std::string> onDisk{readFile(directory / "cone.inc"),
                                                     readFile(directory / "side.svg")};
    if (problem.empty() && std::find(pairs.begin(), pairs.end(), onDisk) == pairs.end()) {
      problem = "round " + std::to_string(round) + ": a mixed pair";
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(directory)) {
      ++entries;
    }
    if (problem.empty() && entries != 2)
      problem = "round " + std::to_string(round) + ": files left";
  }
  fs::remove_all(directory);
  fs::remove_all(consoles);
  return problem;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--linux")
      options.linuxTool = value;
    else if (key == "--runner")
      options.runner = value;
    else if (key == "--exe")
      options.windowsTool = value;
    else if (key == "--golden")
      options.goldenDir = value;
    else if (key == "--work")
      options.work = value;
    else if (key == "--requests")
      options.requests = std::atoi(value.c_str());
    else if (key == "--seed")
      options.seed = std::strtoull(value.c_str(), nullptr, 10);
    else if (key == "--jobs")
      options.jobs = std::max(1, std::atoi(value.c_str()));
    else
      return false;
  }
  return argc % 2 == 1 && !options.linuxTool.empty() && !options.runner.empty() &&
         !options.windowsTool.empty() && !options.goldenDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: windows_compare --linux VESK --runner RUNNER --exe VESK.EXE --golden DIR"
                 " [--requests N] [--seed S] [--jobs J] [--work DIR]\n");
    return 2;
  }
  options.windowsTool = fs::absolute(options.windowsTool).string();
  options.linuxTool = fs::absolute(options.linuxTool).string();
  fs::create_directories(options.work);
  Tally tally;

  std::vector<fs::path> recorded;
  for (const fs::directory_entry& entry : fs::directory_iterator(options.goldenDir)) {
    if (entry.is_directory()) recorded.push_back(entry.path());
  }
  std::sort(recorded.begin(), recorded.end());
  for (const fs::path& one : recorded) {
    tally.record(" golden " + one.filename().string(), compareGolden(options, one));
  }

  std::string big;
  for (int i = 0; i < 280; ++i) big += "// old scene line\n";
  tally.record(" size limit, new file", checkFailedWrite(options, std::nullopt, "new"));
  tally.record(" size limit, small file", checkFailedWrite(options, "keep me\n", "small"));
  tally.record(" size limit, large file", checkFailedWrite(options, big, "large"));
  tally.record(" killed run, new file", checkKilledRun(options, std::nullopt, "new"));
  tally.record(" killed run, existing file", checkKilledRun(options, big, "existing"));
  tally.record(" declaration and picture together", checkPair(options));
  tally.record(" one file under two spellings", checkSameFileSpellings(options));
  tally.record(" the console's own file", checkConsoleFile(options));
  tally.record(" racing runs on one pair", checkRacingRuns(options));

  Choices choices{std::mt19937_64(options.seed)};
  std::vector<Request> requests;
  for (int i = 0; i < options.requests; ++i) requests.push_back(makeRequest(choices));
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int job = 0; job < options.jobs; ++job) {
    workers.emplace_back([&] {
      for (int i = next++; i < options.requests; i = next++) {
        tally.record(" request " + std::to_string(i) + describe(requests[i].arguments),
                     compareRequest(options, requests[i], i, tally));
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  fs::remove_all(options.work);

  std::printf(
      "windows_compare: %zu recorded runs, 3 size-limit runs, 2 killed runs, "
      "a declaration with its picture, 4 same-file spellings, the console's own file, "
      "40 rounds of 8 racing runs, %d requests (seed %llu)\n",
      recorded.size(), options.requests, static_cast<unsigned long long>(options.seed));
  for (const auto& [status, count] : tally.statuses) {
    std::printf("windows_compare: %d requests end with status %d\n", count, status);
  }
  std::printf("%d passed, %d failed\n", tally.passed, tally.failed);
  return tally.failed == 0 ? 0 : 1;
}
