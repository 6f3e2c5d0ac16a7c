// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Runs the ray tracer on a scene and reads back the image it rendered.
//
// The ray tracer is started in a given working directory with an environment
// of its own (its home and an empty ini file in that directory), so that it
// never opens a display and never reads a user's settings; it finds the
// include files that come with it.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

// A rendered image: one byte per channel, rows from the top, three channels.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // width * height * 3 bytes

  // True where the red channel is bright: the object, against a black background.
  bool lit(int column, int row) const {
    return pixels[(static_cast<std::size_t>(row) * width + column) * 3] >= 128;
  }
};

// The ray tracer's path: $VESK_POVRAY when set, else "povray" found on PATH;
// nothing when it is not installed.
std::optional<std::string> findRayTracer();

// Starts the ray tracer in `directory` with `options` after its own path,
// reading nothing and writing all it prints to `logPath`. Returns the child's
// process id, for the caller to wait for, or -1 when it could not be started.
pid_t startRayTracer(const std::string& rayTracer, const std::string& directory,
                     const std::vector<std::string>& options, const std::string& logPath);

// Renders `sceneName` in `directory` into a width x height PPM image there.
// Returns the image, or nothing when the ray tracer failed or wrote no valid
// image; `log` then holds what the ray tracer printed.
std::optional<RgbImage> renderScene(const std::string& rayTracer, const std::string& directory,
                                    const std::string& sceneName, int width, int height,
                                    std::string& log);

// Writes `included` as `includedName` and `scene` as "scene.pov" into
// `directory` and renders the scene, as renderScene does.
std::optional<RgbImage> renderWithInclude(const std::string& rayTracer,
                                          const std::string& directory,
                                          const std::string& includedName,
                                          const std::string& included, const std::string& scene,
                                          int width, int height, std::string& log);

// The marks of doubt ("Warning:", "Possible Parse Error") that the ray
// tracer's output holds; empty when it read the scene without any.
std::vector<std::string> rayTracerDoubts(const std::string& log);

// Reads a binary PPM image (P6, maxval 255). Nothing when `bytes` is not one.
std::optional<RgbImage> parsePpm(const std::string& bytes);
