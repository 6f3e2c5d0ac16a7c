// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The README's promises, checked against the built tool.
//
// Its two set-up commands (the run command and the test command, the two
// indented lines of "Build and run") are proven from nothing by CI, on a
// freshly built Debian system (.ci/bare-debian.sh). Here the run command's
// last step, the tool's run, is repeated with the built tool: it must write
// the very cone.inc that "A run" shows and print the console shown there, as
// a terminal shows it once the progress line is blanked.
//
// The scenes of "Using the file in a scene", "A lattice of straight rods"
// and "A hollow piece" are rendered in the ray tracer with the files the
// README's commands write, and each picture must show a lit object: neither
// blank nor flat.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

// The lines of the section under `heading` ("## ...") of `document`, up to the
// next heading of that level or the next one below it ("### ...").
std::vector<std::string> section(const std::string& heading,
                                 const std::string& document = "docs/manual.md") {
  const std::vector<std::string> lines =
      linesOf(readWholeFile((sourceDir / document).string()).value_or(""));
  std::vector<std::string> body;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.rfind("## ", 0) == 0 || line.rfind("### ", 0) == 0) {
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
  const std::vector<std::vector<std::string>> blocks = indentedBlocks(section("## Build and run", "README.md"));
  if (blocks.size() != 2 || blocks[0].size() != 1 || blocks[1].size() != 1) return std::nullopt;
  return SetUpCommands{blocks[0][0], blocks[1][0]};
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The words of the last step of `command`: the program it runs and its
// arguments.
std::vector<std::string> lastStepOf(const std::string& command) {
  const std::size_t lastStep = command.rfind("&&");
  return words(command.substr(lastStep == std::string::npos ? 0 : lastStep + 2));
}

// What a terminal shows of `console`: each carriage return goes back to the
// start of the line, which the next text overwrites; trailing blanks are
// invisible.
std::string screenOf(const std::string& console) {
  std::string screen;
  for (const std::string& line : linesOf(console)) {
    std::string shown;
    std::istringstream parts(line);
    for (std::string part; std::getline(parts, part, '\r');) {
      shown = part + (part.size() < shown.size() ? shown.substr(part.size()) : "");
    }
    shown.erase(shown.find_last_not_of(' ') + 1);
    screen += shown + "\n";
  }
  return screen;
}

TEST(ReadmeRunTest, ShowsWhatTheRunCommandWrites) {
  const std::optional<SetUpCommands> commands = setUpCommands();
  ASSERT_TRUE(commands.has_value())
      << "\"Build and run\" must show exactly two one-line commands: run and test";
  // The run command ends by running the tool it has just built.
  std::vector<std::string> arguments = lastStepOf(commands->run);
  ASSERT_FALSE(arguments.empty());
  EXPECT_EQ(arguments[0], "./build/default/vesk") << commands->run;
  arguments.erase(arguments.begin());

  // "A run" shows that same run.
  const std::vector<std::string> aRun = section("## A run");
  const std::vector<std::vector<std::string>> shownCommands = indentedBlocks(aRun);
  ASSERT_FALSE(shownCommands.empty()) << "\"A run\" shows no command";
  std::vector<std::string> shownArguments = words(shownCommands[0][0]);
  ASSERT_GE(shownArguments.size(), 2u);
  EXPECT_EQ(shownArguments[0] + " " + shownArguments[1], "$ vesk");
  shownArguments.erase(shownArguments.begin(), shownArguments.begin() + 2);
  EXPECT_EQ(shownArguments, arguments) << "\"A run\" shows another run than the run command's";
  const std::optional<std::string> shownConsole = fencedBlockAfter(aRun, "the measures");
  const std::optional<std::string> shownFile = fencedBlockAfter(aRun, "`cone.inc` holds");
  ASSERT_TRUE(shownConsole.has_value()) << "\"A run\" shows no console";
  ASSERT_TRUE(shownFile.has_value()) << "\"A run\" shows no cone.inc";

  const VeskRun run = runVeskExecutable(arguments, "cone.inc");
  ASSERT_EQ(run.status, 0) << run.console << run.errors;
  EXPECT_EQ(run.file.value_or("(no cone.inc)"), *shownFile)
      << "the run command's cone.inc differs from the one \"A run\" shows";
  EXPECT_EQ(screenOf(run.console), *shownConsole)
      << "the run command's console differs from the one \"A run\" shows";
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
  ASSERT_TRUE(rayTracer.has_value())
      << "the ray tracer (povray) is not installed; `bash tools/deps.sh test` installs it";
  const std::optional<SetUpCommands> commands = setUpCommands();
  ASSERT_TRUE(commands.has_value());

  // A block may start with a "vesk " line: the command whose file the scene
  // after it (in the same block or a later one) includes. Before the first
  // such line, the run command's file is.
  std::vector<std::string> arguments = lastStepOf(commands->run);
  if (!arguments.empty()) arguments.erase(arguments.begin());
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

    const std::optional<RgbImage> image =
        renderSceneOfRun(*rayTracer, arguments, "cone.inc", scene);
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
  ASSERT_TRUE(rayTracer.has_value())
      << "the ray tracer (povray) is not installed; `bash tools/deps.sh test` installs it";
  const std::optional<CommandAndScene> shown =
      firstCommandAndScene("## A lattice of straight rods");
  ASSERT_TRUE(shown.has_value()) << "the section shows no command and scene";
  EXPECT_TRUE(renderSceneOfRun(*rayTracer, shown->arguments, "lattice.inc", shown->scene));
}

// "A hollow piece" shows a command and the scene of docs/shell.png, which is
// docs/shell.pov after its comment lines; with the file the command writes,
// it renders a lit object and the ray tracer has no doubts.
TEST(ReadmeSceneTest, HollowPieceSceneIsThePicturesAndShowsTheLitObject) {
  const std::optional<std::string> rayTracer = findRayTracer();
  ASSERT_TRUE(rayTracer.has_value())
      << "the ray tracer (povray) is not installed; `bash tools/deps.sh test` installs it";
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
