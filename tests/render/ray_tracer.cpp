// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Starts the ray tracer as a child process and reads its PPM output.
#include "render/ray_tracer.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/run_vesk.h"
#include "support/spawn_child.h"

namespace {

bool isExecutable(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
         access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> findRayTracer() {
  if (const char* given = std::getenv("VESK_POVRAY"); given != nullptr && *given != '\0') {
    if (isExecutable(given)) return std::string(given);
    return std::nullopt;
  }
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    const std::string candidate = folder + "/povray";
    if (isExecutable(candidate)) return candidate;
  }
  return std::nullopt;
}

pid_t startRayTracer(const std::string& rayTracer, const std::string& directory,
                     const std::vector<std::string>& options, const std::string& logPath) {
  // An empty ini file of our own: the ray tracer reads the first ini it
  // finds, starting with $POVINI, so the user's and the system's are skipped.
  const std::string iniPath = directory + "/empty.ini";
  std::ofstream(iniPath, std::ios::trunc).close();

  ChildSetup setup;
  setup.argv = {rayTracer};
  // The include files that come with the ray tracer (colors.inc and the
  // like), where Debian's povray-includes puts them; the system's ini file,
  // skipped above, would name them.
  const std::string includes = "/usr/share/povray-3.7/include";
  if (access(includes.c_str(), R_OK) == 0) setup.argv.push_back("+L" + includes);
  setup.argv.insert(setup.argv.end(), options.begin(), options.end());
  setup.directory = directory;
  setup.outputPath = logPath;  // standard error with it
  setup.noInput = true;
  // The child's environment: its home is the scene directory, so that no
  // user configuration is read; no DISPLAY.
  const char* path = std::getenv("PATH");
  setup.environment = {"HOME=" + directory, "POVINI=" + iniPath,
                       std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin")};
  return spawnChild(setup);
}

std::optional<RgbImage> renderScene(const std::string& rayTracer, const std::string& directory,
                                    const std::string& sceneName, int width, int height,
                                    std::string& log) {
  const std::string imageName = sceneName + ".ppm";
  const std::string logPath = directory + "/" + sceneName + ".log";
  // No display (-D), no anti-aliasing (-A) so that every pixel is one ray
  // through its centre, and user bounds kept (-UR) so that a bounding sphere
  // that is too small shows.
  const pid_t child =
      startRayTracer(rayTracer, directory,
                     {"+I" + sceneName, "+O" + imageName, "+FP", "+W" + std::to_string(width),
                      "+H" + std::to_string(height), "-D", "-A", "-UR", "-V"},
                     logPath);
  if (child < 0) {
    log = "cannot start " + rayTracer;
    return std::nullopt;
  }
  int waitStatus = 0;
  waitpid(child, &waitStatus, 0);
  log = readWholeFile(logPath).value_or("");
  if (!WIFEXITED(waitStatus) || WEXITSTATUS(waitStatus) != 0) return std::nullopt;

  std::optional<RgbImage> image = parsePpm(readWholeFile(directory + "/" + imageName).value_or(""));
  if (!image || image->width != width || image->height != height) return std::nullopt;
  return image;
}

std::optional<RgbImage> renderWithInclude(const std::string& rayTracer,
                                          const std::string& directory,
                                          const std::string& includedName,
                                          const std::string& included, const std::string& scene,
                                          int width, int height, std::string& log) {
  std::ofstream(directory + "/" + includedName, std::ios::binary | std::ios::trunc) << included;
  std::ofstream(directory + "/scene.pov", std::ios::binary | std::ios::trunc) << scene;
  return renderScene(rayTracer, directory, "scene.pov", width, height, log);
}

std::vector<std::string> rayTracerDoubts(const std::string& log) {
  std::vector<std::string> doubts;
  for (const char* doubt : {"Warning:", "Possible Parse Error"}) {
    if (log.find(doubt) != std::string::npos) doubts.push_back(doubt);
  }
  return doubts;
}

std::optional<RgbImage> parsePpm(const std::string& bytes) {
  // Header: "P6", then width, height and maxval, separated by white space,
  // with '#' comments running to the end of their line; one white space
  // character ends the header.
  std::size_t at = 0;
  auto skipSpaceAndComments = [&] {
    while (at < bytes.size()) {
      if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
        ++at;
      } else if (bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
      } else {
        break;
      }
    }
  };
  auto readNumber = [&]() -> long {
    skipSpaceAndComments();
    long value = 0;
    const std::size_t start = at;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) &&
           value < 1000000) {
      value = value * 10 + (bytes[at] - '0');
      ++at;
    }
    return at == start ? -1 : value;
  };
  if (bytes.compare(0, 2, "P6") != 0) return std::nullopt;
  at = 2;
  const long width = readNumber();
  const long height = readNumber();
  const long maxValue = readNumber();
  if (width <= 0 || height <= 0 || maxValue != 255) return std::nullopt;
  if (at >= bytes.size() || !std::isspace(static_cast<unsigned char>(bytes[at])))
    return std::nullopt;
  ++at;
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  if (bytes.size() - at != size) return std::nullopt;

  RgbImage image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end());
  return image;
}
