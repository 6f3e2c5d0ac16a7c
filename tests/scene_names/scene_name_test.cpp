// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The object names that vesk accepts and refuses, put to the ray tracer: it
// must refuse every reserved word of the list as a #declare name, and read
// every name of a sample that vesk accepts, the longest one included. A name
// one character longer than that is refused too.
//
// Each name is parsed in a scene of its own, several ray tracers at a time.
// Without the ray tracer the whole test fails, saying so.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "output/scene_identifier.h"
#include "render/ray_tracer.h"
#include "render/ray_tracer_tests.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

constexpr int parallelRuns = 8;

// Starts the ray tracer on `scene` in `directory`, parsing only (no image
// file), with its output in `log`. Returns its process id, or -1. One work
// thread (+WT1): the runs go side by side already.
pid_t startParse(const fs::path& directory, const std::string& scene, const std::string& log) {
  return startRayTracer(rayTracerPath(), directory.string(),
                        {"+I" + scene, "-F", "-D", "-V", "+W1", "+H1", "+WT1"}, log);
}

// What the ray tracer made of `#declare NAME = 1;` for one name.
enum class Verdict { read, refused, failed };

// Parses one scene per name, `parallelRuns` at a time. A run that ends with
// neither a parsed scene nor a parse error (the machine refused it a
// process or a thread, say) says nothing about the name.
std::map<std::string, Verdict> parseEach(const std::vector<std::string>& names,
                                         const fs::path& directory) {
  std::map<std::string, Verdict> verdicts;
  std::map<pid_t, std::size_t> running;
  auto logOf = [&](std::size_t index) {
    return (directory / ("name" + std::to_string(index) + ".log")).string();
  };
  auto waitForOne = [&] {
    int status = 0;
    const pid_t done = wait(&status);
    if (done <= 0) return;
    const std::size_t index = running[done];
    running.erase(done);
    // The log decides, the status only confirms: a run whose log shows
    // neither its parse error nor the parser's statistics was cut short.
    const std::string log = readWholeFile(logOf(index)).value_or("");
    Verdict verdict = Verdict::failed;
    if (log.find("Parse Error") != std::string::npos) {
      verdict = Verdict::refused;
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
               log.find("Parser Statistics") != std::string::npos) {
      verdict = Verdict::read;
    }
    verdicts[names[index]] = verdict;
  };
  for (std::size_t index = 0; index < names.size(); ++index) {
    const std::string scene = "name" + std::to_string(index) + ".pov";
    std::ofstream(directory / scene) << "#version 3.7;\n"
                                     << "global_settings { assumed_gamma 1.0 }\n"
                                     << "#declare " << names[index] << " = 1;\n";
    if (running.size() >= parallelRuns) waitForOne();
    const pid_t child = startParse(directory, scene, logOf(index));
    if (child > 0) {
      running[child] = index;
    } else {
      verdicts[names[index]] = Verdict::failed;
    }
  }
  while (!running.empty()) waitForOne();
  return verdicts;
}

// Whether the ray tracer reads each name, asking again (up to three times in
// all) about the names whose runs failed; those still failing are left out.
std::map<std::string, bool> parsedAsDeclareNames(const std::vector<std::string>& names,
                                                 const fs::path& directory) {
  std::map<std::string, bool> parsed;
  std::vector<std::string> open = names;
  for (int attempt = 0; attempt < 3 && !open.empty(); ++attempt) {
    std::vector<std::string> failed;
    for (const auto& [name, verdict] : parseEach(open, directory)) {
      if (verdict == Verdict::failed) {
        failed.push_back(name);
      } else {
        parsed[name] = verdict == Verdict::read;
      }
    }
    open = failed;
  }
  return parsed;
}

// The reserved words in four shares (every fourth word), each a test of its
// own, so that the shares run side by side.
constexpr std::size_t wordShares = 4;

class ReservedWordShareTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ReservedWordShareTest, TheRayTracerRefusesEveryReservedWord) {
  TemporaryDirectory directory("vesk-names");
  ASSERT_FALSE(directory.path().empty());
  std::vector<std::string> words;
  for (std::size_t index = GetParam(); index < reservedWords().size(); index += wordShares) {
    words.emplace_back(reservedWords()[index]);
  }
  ASSERT_FALSE(words.empty());
  const std::map<std::string, bool> parsed = parsedAsDeclareNames(words, directory.path());
  ASSERT_EQ(parsed.size(), words.size()) << "some ray tracer runs failed again and again";
  for (const auto& [word, accepted] : parsed) {
    EXPECT_FALSE(accepted) << word << " is listed as reserved, but the ray tracer reads it";
  }
}

INSTANTIATE_TEST_SUITE_P(Shares, ReservedWordShareTest,
                         ::testing::Range<std::size_t>(0, wordShares),
                         [](const ::testing::TestParamInfo<std::size_t>& share) {
                           return "share" + std::to_string(share.param + 1) + "of" +
                                  std::to_string(wordShares);
                         });

TEST(SceneNameTest, TheRayTracerReadsTheNamesVeskAccepts) {
  std::vector<std::string> accepted = {
      "hypercone", "_",     "a",  "Z",  "Cone",      "CONE",  "cone_",
      "_cone",     "cone2", "x1", "Pi", "my_cone_3", "Union", "sphere_sweep2"};
  accepted.push_back(std::string(longestSceneIdentifier, 'n'));  // the longest name
  for (const std::string& name : accepted) {
    EXPECT_TRUE(isSceneIdentifier(name)) << name;
  }
  TemporaryDirectory directory("vesk-names");
  ASSERT_FALSE(directory.path().empty());
  const std::map<std::string, bool> parsed = parsedAsDeclareNames(accepted, directory.path());
  ASSERT_EQ(parsed.size(), accepted.size());
  for (const auto& [name, read] : parsed) {
    EXPECT_TRUE(read) << name << " is accepted by vesk, but the ray tracer refuses it";
  }

  // One character more is beyond the ray tracer, and so beyond vesk.
  const std::string tooLong(longestSceneIdentifier + 1, 'n');
  EXPECT_FALSE(isSceneIdentifier(tooLong));
  EXPECT_FALSE(parsedAsDeclareNames({tooLong}, directory.path()).at(tooLong));
}

}  // namespace

int main(int argc, char** argv) { return runTestsWithRayTracer(argc, argv, "name"); }
