// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Proves the web build against the Linux build: runs the WebAssembly tool
// under node, through the site's own runner (web/vesk-run.js: a fresh
// instance per run, its files on a file system in memory; node_vesk.js hands
// each run a directory's contents and writes back what it left), and the
// Linux vesk on the same requests, each in a directory of its own, and
// compares what they leave.
//
//   wasm_compare --linux VESK --site SITE --golden DIR [--node NODE]
//                [--requests N] [--seed S] [--jobs J] [--work DIR]
//
// The checks:
//   - the recorded runs in DIR (tests/golden): their status, console and
//     file, byte for byte;
//   - the extremes the tests make, each as a request: the longest searches
//     and the one refused as too long, a thousand rods, walls of 10^-19, B
//     from 10^-50 to 10^50, names and numbers the tool refuses, the console
//     as the output file, help and version;
//   - N seeded requests: the table windows_compare proves vesk.exe on (valid
//     ones and errors, every switch in its spellings, lattices and hollow
//     pieces, existing files, folders and missing folders, non-ASCII names),
//     each given, from an engine of its own, a side view now and then, and
//     now and then replaced by a request for the help or the version.
// Each gives the Linux run's exit status, console (a search's progress lines
// aside, which the scan of a long search prints by the clock) and files,
// byte for byte, with no other file left. What the two runs write on the
// error stream is shown for a failure, not compared: it names the systems'
// own error texts.
//
// What node's file system and console cannot give as Linux does is named,
// with the reason, and not run (see unlikeCases). Prints one line per failure
// and a closing "N passed, N failed" line; exits non-zero when anything
// failed.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/directory_run.h"
#include "support/seeded_requests.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  std::string linuxTool;
  std::string site;
  std::string goldenDir;
  std::string node = "node";
  fs::path work = fs::temp_directory_path() / "vesk-wasm-compare";
  int requests = 2000;
  std::uint64_t seed = 20261229;
  int jobs = 8;
};

// One request of the comparison, what its directory holds before the run
// and, for a recorded run, what it must give.
struct Case {
  std::string name;
  std::vector<std::string> arguments;
  std::map<std::string, std::string> before;  // files (or "<dir>" folders) before the run
  std::optional<Outcome> recorded;
};

// The cases node's plumbing cannot give as Linux does, with the reason.
const struct {
  const char* request;
  const char* reason;
} unlikeCases[] = {
    {"vesk ... 2>&1",
     "the module's console and error stream are always two streams, so the tool cannot see that "
     "they are one file and gives the error stream its own copy of a message"},
    {"/O/dev/fd/1, /O/proc/self/fd/1",
     "the module's file system has no /dev/fd or /proc/self/fd leading to the console (its "
     "/dev/stdout it has, and that is compared)"},
    {"/O/dev/full", "the module's file system has no full device: the name is a file there"},
    {"/O/dev/tty", "the module's file system has a terminal device, which a CI run has not"},
    {"/O/tmp/cone.inc and other names outside the run's folder",
     "they are written to the module's memory, of which the runner returns the run's folder"},
};

Case requestCase(std::string name, std::vector<std::string> arguments) {
  Case one;
  one.name = std::move(name);
  one.arguments = std::move(arguments);
  return one;
}

// The extremes of the tests, as requests.
std::vector<Case> extremeCases() {
  const std::string tiny = "0." + std::string(49, '0') + "1";
  const std::string huge = "1" + std::string(50, '0');
  std::vector<Case> cases = {
      requestCase("the README's run with its side view",
                  {"/R2", "/R3", "/L10", "/Ocone.inc", "/Vside-view.svg"}),
      requestCase("a thousand rods", {"/R-2.5", "/R3", "/A1.2", "/B1.6", "/P3", "/W1000",
                                      "/Olattice.inc", "/Vlattice.svg"}),
      requestCase("B of 10^-50 with a wall of 10^-11",
                  {"/R2", "/R3", "/B" + tiny, "/S0.00000000001", "/Ocone.inc", "/Vside.svg"}),
      requestCase("B of 10^-50, beta syntax", {"/R2", "/R3", "/B" + tiny, "/PB", "/Ocone.inc"}),
      requestCase("B of 10^50", {"/R2", "/R3", "/B" + huge, "/Ocone.inc", "/Vside.svg"}),
      requestCase("a radius just above A",
                  {"/R1.0000000001", "/R3", "/B0.00000001", "/Ocone.inc", "/Vside.svg"}),
      requestCase("a wall of 10^-19",
                  {"/R2", "/R3", "/L10", "/S0.0000000000000000001", "/Ocone.inc", "/Vside.svg"}),
      requestCase("a wall across the waist",
                  {"/R-2", "/R2.0000000000000004", "/S0.3", "/C", "/Ocone.inc", "/Vside.svg"}),
      requestCase("a thick wall in 3.x", {"/R10.05", "/R11.05", "/S9", "/P3", "/Ocone.inc"}),
      requestCase("a lattice with a thin rod",
                  {"/R2", "/R3", "/B0.000000000001", "/W5", "/D0.001", "/P3", "/Ocone.inc"}),
      requestCase("nearly equal radii, 333294 iterations",
                  {"/R25.18881171588709", "/R25.1888117158871", "/L0.000000003725290298461914",
                   "/PB", "/Ocone.inc"}),
      requestCase("nearly equal radii with a wall",
                  {"/R2", "/R2.00000000001", "/L10", "/S0.1", "/P3", "/Ocone.inc"}),
      requestCase("nearly equal radii, a long length",
                  {"/R10", "/R10.00000000023900484", "/L1000", "/Ocone.inc"}),
      requestCase("radii one unit apart in the last place",
                  {"/R12.526", "/R12.526000000000002", "/Ocone.inc", "/PB", "/NS"}),
      requestCase("the longest length search of the tests, 2.1*10^7 iterations",
                  {"/R3.774107968546404", "/R3.774107968546396", "/L0.00000019371509552001953",
                   "/Ocone.inc"}),
      requestCase("the search refused as too long after 10^8 raises counted",
                  {"/R3.774107968546404", "/R3.774107968546396", "/L0.000008106231689453125",
                   "/Ocone.inc"}),
      requestCase("a tangent angle of 89.9 degrees", {"/R2", "/R3", "/T89.9", "/Ocone.inc"}),
      requestCase("a length of 10^8 with a wall", {"/R1.5", "/R2", "/L100000000", "/S0.1"}),
      requestCase("progress lines of 68 characters",
                  {"/R20000", "/R30000", "/L12345678", "/Ocone.inc"}),
      requestCase("equal radii", {"/R2", "/R2", "/Ocone.inc"}),
      requestCase("equal radii as a lattice", {"/R2", "/R2", "/W12", "/P3", "/Ocone.inc"}),
      requestCase("opposite radii with a wall", {"/R-2", "/R2", "/S1", "/Ocone.inc"}),
      requestCase("a name with conversions", {"/R2", "/R3", "/Ocone.inc", "/Nmy%scone %d"}),
      requestCase("A of 61 digits", {"/R2", "/R3", "/Ocone.inc", "/A1" + std::string(60, '0')}),
      requestCase("a radius of 46 digits", {"/R2", "/R1" + std::string(45, '0'), "/Ocone.inc"}),
      requestCase("a radius in exponent notation", {"/R1e3"}),
      requestCase("the declaration on the console", {"/R2", "/R3", "/L10", "/O/dev/stdout"}),
      requestCase("the declaration and picture to /dev/null",
                  {"/R2", "/R3", "/O/dev/null", "/V/dev/null"}),
      requestCase("the output a folder", {"/R2", "/R3", "/O."}),
      requestCase("the picture the declaration's own file",
                  {"/R2", "/R3", "/Ocone.inc", "/V./cone.inc"}),
      requestCase("two output files", {"/R2", "/R3", "/Oother.inc", "/Ocone.inc"}),
      requestCase("the help", {"/?"}),
      requestCase("the version", {"--version"}),
      requestCase("the version among other switches", {"/R2", "/R3", "/Ocone.inc", "--version"}),
      requestCase("no arguments", {}),
  };
  Case ontoOld = requestCase("onto an old declaration and picture",
                             {"/R2", "/R3", "/L10", "/Ocone.inc", "/Vside.svg"});
  ontoOld.before = {{"cone.inc", "// old scene\n"}, {"side.svg", "<svg/>\n"}};
  cases.push_back(ontoOld);
  return cases;
}

// The recorded runs, each with what it must give.
std::vector<Case> recordedCases(const std::string& goldenDir) {
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(goldenDir)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  std::vector<Case> cases;
  for (const fs::path& folder : folders) {
    Case one;
    one.name = "recorded " + folder.filename().string();
    std::istringstream lines(readFile(folder / "args"));
    for (std::string line; std::getline(lines, line);) one.arguments.push_back(line);
    Outcome expected;
    expected.status = std::atoi(readFile(folder / "status").c_str());
    expected.console = readFile(folder / "console");
    if (fs::exists(folder / "cone.inc"))
      expected.entries["cone.inc"] = readFile(folder / "cone.inc");
    one.recorded = expected;
    cases.push_back(one);
  }
  return cases;
}

// A side view for one request in three, or a request for the help or the
// version in place of one in a hundred, from `extras`, so that the table's
// own requests stay those windows_compare makes from the same seed.
void addWebSwitches(Choices& extras, Case& one) {
  if (extras.percent(1)) {
    static const std::vector<std::string> info = {"/?", "-h", "--help", "-?", "--version", "-V"};
    one.arguments = {extras.pick(info)};
    one.before.clear();
    return;
  }
  if (!extras.percent(33)) return;
  static const std::vector<std::string> spellings = {"/V", "/V", "/v", "-V"};
  static const std::vector<std::string> names = {
      "side.svg", "side.svg", "side.svg", "bild \xc3\xbc.svg", "cone.inc", "missing/side.svg"};
  const std::string name = extras.pick(names);
  one.arguments.push_back(extras.pick(spellings) + name);
  if (name == "side.svg" && extras.percent(20)) one.before["side.svg"] = "<svg/>\n";
}

std::vector<Case> seededCases(const Options& options) {
  Choices choices{std::mt19937_64(options.seed)};
  Choices extras{std::mt19937_64(options.seed + 0x3e6)};
  std::vector<Case> cases;
  for (int i = 0; i < options.requests; ++i) {
    const Request request = makeRequest(choices);
    Case one;
    one.name = "request " + std::to_string(i);
    one.arguments = request.arguments;
    if (request.existing) one.before["cone.inc"] = *request.existing;
    if (request.withFolder) one.before["adir"] = "<dir>";
    addWebSwitches(extras, one);
    cases.push_back(one);
  }
  return cases;
}

// The console without a search's progress lines ("\rSeeking ...") and the
// line that blanks them ("\r   \r"), whose width follows the lines shown.
std::string withoutProgress(const std::string& console) {
  std::string kept;
  for (std::size_t i = 0; i < console.size();) {
    if (console[i] == '\r' && console.compare(i + 1, 8, "Seeking ") == 0) {
      i = console.find_first_of("\r\n", i + 1);
      if (i == std::string::npos) break;
      continue;
    }
    if (console[i] == '\r') {
      const std::size_t end = console.find_first_not_of(' ', i + 1);
      if (end != std::string::npos && end > i + 1 && console[end] == '\r') {
        i = end + 1;
        continue;
      }
    }
    kept.push_back(console[i++]);
  }
  return kept;
}

std::string describeCase(const Case& one) { return one.name + describe(one.arguments); }

void prepare(const fs::path& directory, const Case& one) {
  fs::remove_all(directory);
  fs::create_directories(directory);
  for (const auto& [name, bytes] : one.before) {
    if (bytes == "<dir>") {
      fs::create_directory(directory / name);
    } else {
      writeFile(directory / name, bytes);
    }
  }
}

// What the web run left: node_vesk.js's record beside its directory.
Outcome webOutcome(const fs::path& directory) {
  Outcome outcome;
  const std::string base = directory.string();
  outcome.status = std::atoi(readFile(base + ".status").c_str());
  outcome.console = readFile(base + ".stdout");
  outcome.errors = readFile(base + ".stderr");
  if (fs::exists(directory)) outcome.entries = entriesOf(directory);
  return outcome;
}

// The first difference of the web run from the expected one, or nothing.
std::string difference(const Outcome& expected, const Outcome& web, bool exactConsole) {
  if (web.status != expected.status) {
    return "status " + std::to_string(web.status) + ", Linux " + std::to_string(expected.status) +
           errorsShown(web);
  }
  const bool sameConsole = exactConsole
                               ? web.console == expected.console
                               : withoutProgress(web.console) == withoutProgress(expected.console);
  if (!sameConsole) return "console bytes differ" + errorsShown(web);
  for (const auto& [name, bytes] : expected.entries) {
    const auto found = web.entries.find(name);
    if (found == web.entries.end()) return "no " + name;
    if (found->second != bytes) return name + " differs";
  }
  for (const auto& entry : web.entries) {
    if (expected.entries.count(entry.first) == 0) return "left " + entry.first;
  }
  return "";
}

// Runs `work` in `jobs` threads.
void inParallel(int jobs, int count, const std::function<void(int)>& work) {
  std::atomic<int> next{0};
  std::vector<std::thread> workers;
  for (int job = 0; job < jobs; ++job) {
    workers.emplace_back([&] {
      for (int i = next++; i < count; i = next++) work(i);
    });
  }
  for (std::thread& worker : workers) worker.join();
}

// A string as JSON writes it; the bytes of a name pass as they are (UTF-8).
std::string jsonString(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

fs::path webDirectory(const Options& options, std::size_t index) {
  return options.work / ("web-" + std::to_string(index));
}

fs::path linuxDirectory(const Options& options, std::size_t index) {
  return options.work / ("linux-" + std::to_string(index));
}

// The web runs of every case, in `jobs` node processes with a batch each,
// the longest cases (the extremes, first in `cases`) spread over all of them.
// Returns false when a batch could not be run to its end.
bool runWeb(const Options& options, const std::vector<Case>& cases) {
  std::vector<std::string> batches(static_cast<std::size_t>(options.jobs));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string line =
        "{\"directory\": " + jsonString(webDirectory(options, i).string()) + ", \"arguments\": [";
    for (std::size_t k = 0; k < cases[i].arguments.size(); ++k) {
      line += (k == 0 ? "" : ", ") + jsonString(cases[i].arguments[k]);
    }
    batches[i % batches.size()] += line + "]}\n";
  }
  std::vector<pid_t> children;
  for (std::size_t b = 0; b < batches.size(); ++b) {
    const fs::path jobs = options.work / ("batch-" + std::to_string(b) + ".jobs");
    writeFile(jobs, batches[b]);
    std::vector<std::string> command = {options.node, VESK_NODE_RUNNER, "--batch", options.site,
                                        jobs.string()};
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      execvp(argv[0], argv.data());
      _exit(127);
    }
    children.push_back(child);
  }
  bool whole = true;
  for (const pid_t child : children) {
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      whole = false;
    }
  }
  return whole;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--linux")
      options.linuxTool = value;
    else if (key == "--site")
      options.site = value;
    else if (key == "--golden")
      options.goldenDir = value;
    else if (key == "--node")
      options.node = value;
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
  return argc % 2 == 1 && !options.linuxTool.empty() && !options.site.empty() &&
         !options.goldenDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: wasm_compare --linux VESK --site SITE --golden DIR [--node NODE]"
                 " [--requests N] [--seed S] [--jobs J] [--work DIR]\n");
    return 2;
  }
  options.linuxTool = fs::absolute(options.linuxTool).string();
  options.site = fs::absolute(options.site).string();
  fs::remove_all(options.work);
  fs::create_directories(options.work);

  std::vector<Case> cases = extremeCases();
  const std::size_t extremes = cases.size();
  const std::vector<Case> recorded = recordedCases(options.goldenDir);
  cases.insert(cases.end(), recorded.begin(), recorded.end());
  const std::vector<Case> seeded = seededCases(options);
  cases.insert(cases.end(), seeded.begin(), seeded.end());

  // The Linux runs, each in a directory of its own, then the web runs, the
  // machine's cores shared by the node processes.
  std::vector<Outcome> linux(cases.size());
  inParallel(options.jobs, static_cast<int>(cases.size()), [&](int i) {
    const std::size_t index = static_cast<std::size_t>(i);
    prepare(webDirectory(options, index), cases[index]);
    if (cases[index].recorded) return;
    prepare(linuxDirectory(options, index), cases[index]);
    std::vector<std::string> command{options.linuxTool};
    command.insert(command.end(), cases[index].arguments.begin(), cases[index].arguments.end());
    linux[index] = runAndCollect(linuxDirectory(options, index), command);
  });
  const bool whole = runWeb(options, cases);

  int passed = 0;
  int failed = 0;
  std::map<int, int> statuses;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Outcome web = webOutcome(webDirectory(options, i));
    const Outcome& expected = cases[i].recorded ? *cases[i].recorded : linux[i];
    const std::string problem = difference(expected, web, cases[i].recorded.has_value());
    ++statuses[expected.status];
    if (problem.empty()) {
      ++passed;
    } else {
      ++failed;
      std::printf("FAIL %s: %s\n", describeCase(cases[i]).c_str(), problem.c_str());
    }
  }
  if (!whole) {
    ++failed;
    std::printf("FAIL: a batch of web runs did not run to its end\n");
  }
  fs::remove_all(options.work);

  for (const auto& unlike : unlikeCases) {
    std::printf("wasm_compare: not compared, %s: %s\n", unlike.request, unlike.reason);
  }
  std::printf(
      "wasm_compare: %zu extremes of the tests, %zu recorded runs, %d seeded requests (seed "
      "%llu)\n",
      extremes, recorded.size(), options.requests, static_cast<unsigned long long>(options.seed));
  for (const auto& [status, count] : statuses) {
    std::printf("wasm_compare: %d runs end with status %d\n", count, status);
  }
  std::printf("%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
