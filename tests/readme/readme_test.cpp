// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The README's promises, run as a new user would meet them.
//
// Its two set-up commands (the run command and the test command, the two
// indented lines of "Build and run") are taken from README.md and run exactly
// as written in a fresh copy of the tree's files: the run command must build
// the tool alone and write the very cone.inc the README shows, and the test
// command must pass there. The copy's own instance of this test sees
// VESK_README_NESTED and skips itself, so the test command does not recurse.
//
// The scenes of "Using the file in a scene", "A lattice of straight rods"
// and "A hollow piece" are rendered in the ray tracer with the files the
// README's commands write, and each picture must show a lit object: neither
// blank nor flat. Without the ray tracer, those cases are skipped.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "render/ray_tracer.h"
#include "support/run_vesk.h"
#include "support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;

const fs::path sourceDir = VESK_SOURCE_DIR;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of the README section under `heading` ("## ..."), up to the next
// heading of that level.
std::vector<std::string> section(const std::string& heading) {
  const std::vector<std::string> lines =
      linesOf(readWholeFile((sourceDir / "README.md").string()).value_or(""));
  std::vector<std::string> body;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.rfind("## ", 0) == 0) {
      if (inside) break;
      inside = line == heading;
      continue;
    }
    if (inside) body.push_back(line);
  }
  return body;
}

// The indented code blocks of a section, each as its lines without the four
// leading blanks. Blank lines between indented lines belong to the block.
std::vector<std::vector<std::string>> indentedBlocks(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> blocks;
  bool open = false;
  std::size_t pendingBlanks = 0;
  for (const std::string& line : lines) {
    if (line.rfind("    ", 0) == 0) {
      if (!open) blocks.emplace_back();
      for (; pendingBlanks > 0; --pendingBlanks) blocks.back().emplace_back();
      blocks.back().push_back(line.substr(4));
      open = true;
    } else if (line.empty() && open) {
      ++pendingBlanks;
    } else {
      open = false;
      pendingBlanks = 0;
    }
  }
  return blocks;
}

// The fenced block that follows the first line of `lines` containing `marker`.
std::optional<std::string> fencedBlockAfter(const std::vector<std::string>& lines,
                                            const std::string& marker) {
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find(marker) == std::string::npos) ++at;
  while (at < lines.size() && lines[at].rfind("```", 0) != 0) ++at;
  if (at == lines.size()) return std::nullopt;
  std::string text;
  for (++at; at < lines.size() && lines[at].rfind("```", 0) != 0; ++at) text += lines[at] + "\n";
  if (at == lines.size()) return std::nullopt;
  return text;
}

// The README's run command and test command.
struct SetUpCommands {
  std::string run;
  std::string test;
};

std::optional<SetUpCommands> setUpCommands() {
  const std::vector<std::vector<std::string>> blocks = indentedBlocks(section("## Build and run"));
  if (blocks.size() != 2 || blocks[0].size() != 1 || blocks[1].size() != 1) return std::nullopt;
  return SetUpCommands{blocks[0][0], blocks[1][0]};
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The arguments the run command gives the tool: the words after the program
// of its last step.
std::vector<std::string> runCommandArguments(const std::string& runCommand) {
  const std::size_t lastStep = runCommand.rfind("&&");
  std::vector<std::string> step =
      words(runCommand.substr(lastStep == std::string::npos ? 0 : lastStep + 2));
  if (!step.empty()) step.erase(step.begin());
  return step;
}

std::string quoted(const fs::path& path) {
  std::string text = "'";
  for (char c : path.string()) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

// Runs `command` with bash in `directory`, its output going to `logName`
// there. Returns the exit status, or -1 when it did not exit.
int runShell(const fs::path& directory, const std::string& command, const std::string& logName,
             const std::string& environment = "") {
  std::ofstream(directory / (logName + ".sh")) << command << "\n";
  const std::string line = "cd " + quoted(directory) + " && " + environment + " bash " +
                           quoted(directory / (logName + ".sh")) + " >" +
                           quoted(directory / logName) + " 2>&1";
  const int status = std::system(line.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The last lines of a log, enough to see why a command failed.
std::string tailOf(const fs::path& log) {
  const std::vector<std::string> lines = linesOf(readWholeFile(log.string()).value_or(""));
  std::string text;
  for (std::size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) {
    text += lines[i] + "\n";
  }
  return text;
}

// Copies the files of the source tree that a commit would hold (tracked ones,
// and new ones git does not ignore), as they stand, into `copy`. False when
// the source is not a git work tree.
bool copyTrackedFiles(const fs::path& copy) {
  const std::string list = "git -C " + quoted(sourceDir) +
                           " ls-files -z --cached --others --exclude-standard 2>/dev/null";
  std::FILE* pipe = popen(list.c_str(), "r");
  if (pipe == nullptr) return false;
  std::string names;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    names.append(buffer, got);
  }
  if (pclose(pipe) != 0 || names.empty()) return false;
  std::istringstream in(names);
  for (std::string name; std::getline(in, name, '\0');) {
    const fs::path from = sourceDir / name;
    if (!fs::exists(from)) continue;  // deleted in the work tree, not yet in git
    fs::create_directories((copy / name).parent_path());
    fs::copy_file(from, copy / name, fs::copy_options::overwrite_existing);
  }
  return true;
}

TEST(ReadmeCommandsTest, RunAndTestCommandsWorkOnACleanCopy) {
  if (std::getenv("VESK_README_NESTED") != nullptr) {
    GTEST_SKIP() << "this run is the README's test command in a copy made by this test";
  }
  const std::optional<SetUpCommands> commands = setUpCommands();
  ASSERT_TRUE(commands.has_value())
      << "\"Build and run\" must show exactly two one-line commands: run and test";
  // CI runs the README's test command itself.
  const std::vector<std::string> ci =
      linesOf(readWholeFile((sourceDir / ".ci/run").string()).value_or(""));
  EXPECT_NE(std::find(ci.begin(), ci.end(), commands->test), ci.end())
      << ".ci/run does not run the README's test command: " << commands->test;

  const std::optional<std::string> shownFile =
      fencedBlockAfter(section("## A run"), "`cone.inc` holds");
  ASSERT_TRUE(shownFile.has_value()) << "\"A run\" shows no cone.inc";

  TemporaryDirectory copy("vesk-readme");
  ASSERT_FALSE(copy.path().empty());
  if (!copyTrackedFiles(copy.path())) GTEST_SKIP() << sourceDir << " is not a git work tree";

  ASSERT_EQ(runShell(copy.path(), commands->run, "run.log"), 0) << commands->run << "\n"
                                                                << tailOf(copy.path() / "run.log");
  EXPECT_EQ(readWholeFile((copy.path() / "cone.inc").string()).value_or("(no cone.inc)"),
            *shownFile)
      << "the run command's cone.inc differs from the one \"A run\" shows";
  // The run command builds the tool alone; the test programs come with the
  // test command.
  EXPECT_FALSE(fs::exists(copy.path() / "build/default/tests/run_test"))
      << "the run command built the tests too";

  ASSERT_EQ(runShell(copy.path(), commands->test, "test.log", "VESK_README_NESTED=1"), 0)
      << commands->test << "\n"
      << tailOf(copy.path() / "test.log");
}

// True when the image has many colours and the background does not fill it:
// a lit, curved object shades from light to dark, an unlit one is flat.
::testing::AssertionResult showsALitObject(const RgbImage& image) {
  std::set<std::vector<unsigned char>> colours;
  const std::vector<unsigned char> corner(image.pixels.begin(), image.pixels.begin() + 3);
  std::size_t background = 0;
  const std::size_t count = image.pixels.size() / 3;
  for (std::size_t pixel = 0; pixel < count; ++pixel) {
    const std::vector<unsigned char> colour(image.pixels.begin() + 3 * pixel,
                                            image.pixels.begin() + 3 * pixel + 3);
    colours.insert(colour);
    if (colour == corner) ++background;
  }
  if (colours.size() < 16) {
    return ::testing::AssertionFailure() << "only " << colours.size() << " colours: not lit";
  }
  if (count - background < count / 50) {
    return ::testing::AssertionFailure() << "the object covers less than 2% of the picture";
  }
  return ::testing::AssertionSuccess();
}

// Runs the tool with `arguments` and renders `scene` with the file it wrote
// as `included`: the picture must show a lit object, and the ray tracer,
// having no doubts, none that a new user would be shown. Nothing when the
// run or the render failed.
std::optional<RgbImage> renderSceneOfRun(const std::string& rayTracer,
                                         const std::vector<std::string>& arguments,
                                         const std::string& included, const std::string& scene) {
  const VeskRun run = runVeskExecutable(arguments, included);
  EXPECT_EQ(run.status, 0) << run.console;
  if (run.status != 0 || !run.file) return std::nullopt;
  TemporaryDirectory directory("vesk-readme");
  EXPECT_FALSE(directory.path().empty());
  std::string log;
  const std::optional<RgbImage> image = renderWithInclude(
      rayTracer, directory.path().string(), included, *run.file, scene, 160, 120, log);
  EXPECT_TRUE(image.has_value()) << "the ray tracer failed on\n" << scene << log;
  if (!image) return std::nullopt;
  EXPECT_TRUE(showsALitObject(*image)) << scene;
  // A scene the ray tracer has doubts about (no assumed_gamma, say) is not
  // one to show a new user.
  EXPECT_EQ(rayTracerDoubts(log), std::vector<std::string>{}) << scene << log;
  return image;
}

TEST(ReadmeSceneTest, EachSceneShowsTheLitObject) {
  const std::optional<std::string> rayTracer = findRayTracer();
  if (!rayTracer) GTEST_SKIP() << "the ray tracer (povray) is not installed";
  const std::optional<SetUpCommands> commands = setUpCommands();
  ASSERT_TRUE(commands.has_value());

  // A block may start with a "vesk " line: the command whose file the scene
  // after it (in the same block or a later one) includes. Before the first
  // such line, the run command's file is.
  std::vector<std::string> arguments = runCommandArguments(commands->run);
  int scenes = 0;
  std::optional<RgbImage> firstPicture;  // the README says every scene renders the same
  for (std::vector<std::string> block : indentedBlocks(section("## Using the file in a scene"))) {
    if (block[0].rfind("vesk ", 0) == 0) {
      arguments = words(block[0]);
      arguments.erase(arguments.begin());
      block.erase(block.begin());
      while (!block.empty() && block[0].empty()) block.erase(block.begin());
    }
    if (block.empty() || block[0].rfind("#version", 0) != 0) continue;
    ++scenes;
    std::string scene;
    for (const std::string& line : block) scene += line + "\n";

    const std::optional<RgbImage> image = renderSceneOfRun(*rayTracer, arguments, "cone.inc", scene);
    ASSERT_TRUE(image.has_value());
    if (!firstPicture) firstPicture = image;
    EXPECT_TRUE(image->pixels == firstPicture->pixels) << "a different picture from\n" << scene;
  }
  EXPECT_GT(scenes, 0) << "\"Using the file in a scene\" shows no scene";
}

// The first block of the section under `heading`: a "vesk " command, then,
// after a blank line, the scene that includes the file it writes. Nothing
// when the block is not so.
struct CommandAndScene {
  std::vector<std::string> arguments;
  std::string scene;
};

std::optional<CommandAndScene> firstCommandAndScene(const std::string& heading) {
  const std::vector<std::vector<std::string>> blocks = indentedBlocks(section(heading));
  if (blocks.empty() || blocks[0][0].rfind("vesk ", 0) != 0) return std::nullopt;
  std::vector<std::string> block = blocks[0];
  CommandAndScene found{words(block[0]), ""};
  found.arguments.erase(found.arguments.begin());
  block.erase(block.begin());
  while (!block.empty() && block[0].empty()) block.erase(block.begin());
  if (block.empty() || block[0].rfind("#version", 0) != 0) return std::nullopt;
  for (const std::string& line : block) found.scene += line + "\n";
  return found;
}

// "A lattice of straight rods": its command writes the file its scene
// includes, and the scene shows the lit lattice without a doubt.
TEST(ReadmeSceneTest, TheLatticeSceneShowsTheLitLattice) {
  const std::optional<std::string> rayTracer = findRayTracer();
  if (!rayTracer) GTEST_SKIP() << "the ray tracer (povray) is not installed";
  const std::optional<CommandAndScene> shown = firstCommandAndScene("## A lattice of straight rods");
  ASSERT_TRUE(shown.has_value()) << "the section shows no command and scene";
  EXPECT_TRUE(renderSceneOfRun(*rayTracer, shown->arguments, "lattice.inc", shown->scene));
}

// "A hollow piece" shows a command and the scene of docs/shell.png, which is
// docs/shell.pov after its comment lines; with the file the command writes,
// it renders a lit object and the ray tracer has no doubts.
TEST(ReadmeSceneTest, HollowPieceSceneIsThePicturesAndShowsTheLitObject) {
  const std::optional<std::string> rayTracer = findRayTracer();
  if (!rayTracer) GTEST_SKIP() << "the ray tracer (povray) is not installed";
  const std::optional<CommandAndScene> shown = firstCommandAndScene("## A hollow piece");
  ASSERT_TRUE(shown.has_value()) << "the section shows no command and scene";
  const std::vector<std::string>& arguments = shown->arguments;
  ASSERT_NE(std::find(arguments.begin(), arguments.end(), "/Oshell.inc"), arguments.end());

  std::string pictureScene;
  for (const std::string& line :
       linesOf(readWholeFile((sourceDir / "docs" / "shell.pov").string()).value_or(""))) {
    if (!pictureScene.empty() || line.rfind("//", 0) != 0) pictureScene += line + "\n";
  }
  EXPECT_EQ(shown->scene, pictureScene);
  EXPECT_TRUE(renderSceneOfRun(*rayTracer, arguments, "shell.inc", shown->scene));
}

}  // namespace
