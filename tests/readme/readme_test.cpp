// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The documents' promises, checked against the built tool and the ray tracer.
//
// The README's two set-up commands (the run command and the test command,
// the first two indented lines of its "Quick start") are proven from nothing
// by CI, on a freshly built Debian system (.ci/bare-debian.sh). Here the run
// command's last step, the tool's run, is repeated with the built tool: it
// must be the run that "A run" of the manual shows, write the very cone.inc
// shown there and print the console shown there, as a terminal shows it once
// the progress line is blanked.
//
// The manual's scenes of "Using the file in a scene", one in the 3.x syntax
// and one in the brace syntax, render the same lit picture. Every scene in
// docs/ renders a lit picture, without a doubt of the ray tracer, from the
// file its first lines' vesk command writes; and the README's scene keeps
// the piece's proportions in pictures of any shape. (The documents' blocks
// themselves run in tests/docs.)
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
const std::string toolInTheClone = "./build/default/vesk";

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

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string word; in >> word;) result.push_back(word);
  return result;
}

// The arguments of a command line that runs the tool in the clone; nothing
// when the line runs something else.
std::optional<std::vector<std::string>> toolArguments(const std::string& command) {
  std::vector<std::string> arguments = words(command);
  if (arguments.empty() || arguments[0] != toolInTheClone) return std::nullopt;
  arguments.erase(arguments.begin());
  return arguments;
}

// The tool's arguments in the last step of the README's run command.
std::optional<std::vector<std::string>> runCommandArguments() {
  const std::vector<std::vector<std::string>> blocks =
      indentedBlocks(section("## Quick start", "README.md"));
  if (blocks.size() < 2 || blocks[0].size() != 1) return std::nullopt;
  const std::string& command = blocks[0][0];
  const std::size_t lastStep = command.rfind("&&");
  return toolArguments(command.substr(lastStep == std::string::npos ? 0 : lastStep + 3));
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
  const std::optional<std::vector<std::string>> arguments = runCommandArguments();
  ASSERT_TRUE(arguments.has_value())
      << "\"Quick start\" must begin with the run command, which ends by running "
      << toolInTheClone;

  // "A run" shows that same run.
  const std::vector<std::string> aRun = section("## A run");
  const std::vector<std::vector<std::string>> shownCommands = indentedBlocks(aRun);
  ASSERT_FALSE(shownCommands.empty()) << "\"A run\" shows no command";
  EXPECT_EQ(toolArguments(shownCommands[0][0]), arguments)
      << "\"A run\" shows another run than the run command's";
  const std::optional<std::string> shownConsole = fencedBlockAfter(aRun, "the measures");
  const std::optional<std::string> shownFile = fencedBlockAfter(aRun, "`cone.inc` holds");
  ASSERT_TRUE(shownConsole.has_value()) << "\"A run\" shows no console";
  ASSERT_TRUE(shownFile.has_value()) << "\"A run\" shows no cone.inc";

  const VeskRun run = runVeskExecutable(*arguments, "cone.inc");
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

// A scene and the run of the tool whose file it includes.
struct SceneOfRun {
  std::string scene;
  std::vector<std::string> arguments;  // the tool's, its /O naming the included file
  std::string included;                // that file's name, which the scene includes
};

// Runs the tool and renders the scene with the file it wrote, at the given
// size: the picture must show a lit object, and the ray tracer, having no
// doubts, none that a reader would be shown. Nothing when the run or the
// render failed. `run` holds the tool's run.
std::optional<RgbImage> renderSceneOfRun(const SceneOfRun& shown, int width, int height,
                                         VeskRun& run) {
  const std::optional<std::string> rayTracer = findRayTracer();
  EXPECT_TRUE(rayTracer.has_value())
      << "the ray tracer (povray) is not installed; `bash tools/deps.sh test` installs it";
  if (!rayTracer) return std::nullopt;
  run = runVeskExecutable(shown.arguments, shown.included);
  EXPECT_EQ(run.status, 0) << run.console;
  if (run.status != 0 || !run.file) return std::nullopt;
  TemporaryDirectory directory("vesk-readme");
  EXPECT_FALSE(directory.path().empty());
  std::string log;
  const std::optional<RgbImage> image =
      renderWithInclude(*rayTracer, directory.path().string(), shown.included, *run.file,
                        shown.scene, width, height, log);
  EXPECT_TRUE(image.has_value()) << "the ray tracer failed on\n" << shown.scene << log;
  if (!image) return std::nullopt;
  EXPECT_TRUE(showsALitObject(*image)) << shown.scene;
  EXPECT_EQ(rayTracerDoubts(log), std::vector<std::string>{}) << shown.scene << log;
  return image;
}

// The tool's arguments with the output file in the run's own folder, as
// `included`, and no side view.
SceneOfRun sceneOfRun(const std::string& scene, const std::vector<std::string>& arguments) {
  SceneOfRun shown{scene, {}, "cone.inc"};
  for (const std::string& argument : arguments) {
    if (argument.rfind("/O", 0) == 0) {
      shown.included = fs::path(argument.substr(2)).filename().string();
      shown.arguments.push_back("/O" + shown.included);
    } else if (argument.rfind("/V", 0) != 0) {
      shown.arguments.push_back(argument);
    }
  }
  return shown;
}

TEST(ManualSceneTest, BothSyntaxesRenderTheSameLitPicture) {
  // Each fenced scene renders with the file of the tool's run before it.
  std::vector<std::string> arguments;
  std::optional<RgbImage> firstPicture;
  int scenes = 0;
  const std::vector<std::string> lines = section("## Using the file in a scene");
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (lines[at].rfind("    ", 0) == 0) {
      arguments = toolArguments(lines[at].substr(4)).value_or(arguments);
    } else if (lines[at] == "```pov") {
      std::string scene;
      for (++at; at < lines.size() && lines[at] != "```"; ++at) scene += lines[at] + "\n";
      ++scenes;
      VeskRun run;
      const std::optional<RgbImage> image =
          renderSceneOfRun(sceneOfRun(scene, arguments), 160, 120, run);
      ASSERT_TRUE(image.has_value());
      if (!firstPicture) firstPicture = image;
      EXPECT_TRUE(image->pixels == firstPicture->pixels) << "a different picture from\n" << scene;
    }
  }
  EXPECT_EQ(scenes, 2) << "\"Using the file in a scene\" shows the 3.x scene and the brace one";
}

// Every scene in docs/, and the tool's arguments its first lines give.
std::vector<std::pair<fs::path, SceneOfRun>> committedScenes() {
  std::vector<std::pair<fs::path, SceneOfRun>> scenes;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceDir / "docs")) {
    if (entry.path().extension() != ".pov") continue;
    const std::string scene = readWholeFile(entry.path().string()).value_or("");
    std::vector<std::string> arguments;
    for (const std::string& line : linesOf(scene)) {
      if (line.rfind("//   ", 0) == 0) {
        arguments = toolArguments(line.substr(5)).value_or(arguments);
      }
    }
    scenes.emplace_back(entry.path(), sceneOfRun(scene, arguments));
  }
  std::sort(scenes.begin(), scenes.end(),
            [](const auto& one, const auto& other) { return one.first < other.first; });
  return scenes;
}

TEST(DocsSceneTest, EverySceneRendersALitPicture) {
  const std::vector<std::pair<fs::path, SceneOfRun>> scenes = committedScenes();
  EXPECT_GE(scenes.size(), 6u) << "the README's scene and the gallery's five";
  for (const auto& [path, shown] : scenes) {
    SCOPED_TRACE(path.string());
    ASSERT_FALSE(shown.arguments.empty()) << "its first lines give no vesk command";
    VeskRun run;
    EXPECT_TRUE(renderSceneOfRun(shown, 160, 120, run).has_value());
  }
}

// The value of a statistics line ("      Length              = 10.0...").
double statistic(const std::string& console, const std::string& name) {
  const std::size_t at = console.find("      " + name + " ");
  if (at == std::string::npos) return 0;
  return std::stod(console.substr(console.find('=', at) + 1));
}

// The width and height of what differs from the top left pixel.
std::pair<int, int> objectSize(const RgbImage& image) {
  int left = image.width, right = -1, top = image.height, bottom = -1;
  for (int row = 0; row < image.height; ++row) {
    for (int column = 0; column < image.width; ++column) {
      const std::size_t at = (static_cast<std::size_t>(row) * image.width + column) * 3;
      if (std::equal(image.pixels.begin() + at, image.pixels.begin() + at + 3,
                     image.pixels.begin())) {
        continue;
      }
      left = std::min(left, column), right = std::max(right, column);
      top = std::min(top, row), bottom = std::max(bottom, row);
    }
  }
  return {right - left + 1, bottom - top + 1};
}

// The README's scene looks at the piece from the side without perspective,
// so its picture's width to height is the piece's: twice the larger end
// radius to the length. A square and a tall picture must both show it
// within 2%; a camera whose right vector ignored the picture's shape would
// squeeze the piece to 3/4 in the square one.
TEST(DocsSceneTest, TheReadmeSceneKeepsThePiecesProportions) {
  const std::vector<std::pair<fs::path, SceneOfRun>> scenes = committedScenes();
  const auto readmeScene = std::find_if(scenes.begin(), scenes.end(), [](const auto& scene) {
    return scene.first == sourceDir / "docs" / "scene.pov";
  });
  ASSERT_NE(readmeScene, scenes.end()) << "docs/scene.pov is missing";
  for (const auto& [width, height] : {std::pair{320, 320}, std::pair{240, 360}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    VeskRun run;
    const std::optional<RgbImage> image = renderSceneOfRun(readmeScene->second, width, height, run);
    ASSERT_TRUE(image.has_value());
    const double wanted =
        2 * std::max(statistic(run.console, "1st radius"), statistic(run.console, "2nd radius")) /
        statistic(run.console, "Length");
    ASSERT_GT(wanted, 0) << run.console;
    const auto [objectWidth, objectHeight] = objectSize(*image);
    EXPECT_NEAR(static_cast<double>(objectWidth) / objectHeight / wanted, 1.0, 0.02)
        << objectWidth << " x " << objectHeight << " pixels";
  }
}

}  // namespace
