// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// OutlineScale: the powers of ten that the outline's coordinates carry, so
// that the transform mapping them to the page is never extreme.
//
// The outline is drawn in scene units, mapped to the page by its group's
// transform alone. A piece of 1e45 or of 1e-15 would need a transform scale
// of 1e-43 or 1e17 page units per scene unit, which a renderer cannot draw
// with (librsvg draws nothing, or runs out of memory on the stroke's joins).
// Each axis's coordinates are therefore scene units times a power of ten: 1
// while the page scale lies between 1e-3 and 1e3, otherwise the power that
// brings it to between 1 and 10; and the height's power is chosen so that
// the two transform scales differ by at most a factor of about 3, however
// far the piece is compressed, so that a stroke drawn through the transform
// stays round enough.
#pragma once

#include "picture/view_frame.h"

struct OutlineScale {
  int widthPower = 0;   // an x coordinate is the scene's x times 10^widthPower
  int heightPower = 0;  // a y coordinate is the scene's y times 10^heightPower
  double xScale = 1;    // page units per x coordinate unit: frame.xScale / 10^widthPower
  double yScale = -1;   // page units per y coordinate unit (negative: y up)
};

// The powers and transform scales for the outline drawn through `frame`.
OutlineScale outlineScale(const ViewFrame& frame);

// `value` times 10^power, the same on every platform.
double timesPowerOfTen(double value, int power);
