// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The measure a search meets (the length, or the tangent angle at the first
// end), evaluated at any B to the bit of evaluateShape, and the quick test of
// whether it falls short of the wish.
#pragma once

#include "arith/extended.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "geometry/evaluate_shape.h"

// The quantity a search meets.
enum class SeekTarget { length, theta };

struct SeekMeasure {
  SeekTarget target = SeekTarget::length;
  ShapeConstants constants;
  double wish = 0;
  // The largest value of the quantity the quick test computes (coneLength,
  // or for the angle the first end's axis intercept, which the angle does
  // not decrease with) whose measure falls short of the wish; negative when
  // none does.
  double largestShort = -1;
};

// The measure of `target` for the radii and A of `shape`, and its wish.
SeekMeasure seekMeasureOf(SeekTarget target, const ConeShape& shape, const ConeWish& wish);

// coneLength or tangentAngle1 at `bValue`, to the bit of evaluateShape.
double measureAt(const SeekMeasure& measure, double bValue);

// True exactly when the measure at `bValue` falls short of the wish, found
// without the arc tangent of the angle. Safe to call from several threads.
bool fallsShortAt(const SeekMeasure& measure, double bValue);

// A B at or below which the measure certainly falls short; negative when no
// B is certain.
Extended shortBoundOf(const SeekMeasure& measure);
