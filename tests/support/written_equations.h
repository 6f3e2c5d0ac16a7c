// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The numbers of a hollow piece's declaration as the ray tracer reads them:
// its two quadrics, its end planes and, with a floor, the plane of the
// floor's top.
#pragma once

#include <optional>
#include <string>

#include "geometry/wall_volume.h"

struct WrittenSurfaces {
  WallEquations equations;      // the quadrics and the end heights, from the waist
  std::optional<double> floor;  // the floor's top, from the waist
};

// Reads `declaration`: a quadric's ten numbers follow its keyword (the three
// rows, then the constant), a plane's height follows its normal; the floor's
// plane is the one inside the cavity, before the end planes. A declaration
// of another shape fails the running test.
WrittenSurfaces writtenSurfaces(const std::string& declaration);
