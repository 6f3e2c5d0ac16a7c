// The two searches for B: seekLength meets a wanted length, seekTheta a wanted
// tangent angle at the first end.
//
// Each starts at B = 1e-14 and climbs in steps that shrink tenfold at every
// overshoot, printing a progress line before each evaluation. It leaves the
// found B in shape.bValue and the last evaluation in `geometry`.
#pragma once

#include <cstdint>
#include <cstdio>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"

// Searches B for wish.wantedLength. Returns true when the final evaluation
// meets the wish (within the tolerance or the evaluation's rounding); false
// when the wish cannot be reached. Either way the last evaluation stays in place.
bool seekLength(ConeShape& shape, ConeWish& wish, ConeGeometry& geometry, std::FILE* console);

// Searches B for wish.wantedTheta, in the same way.
bool seekTheta(ConeShape& shape, ConeWish& wish, ConeGeometry& geometry, std::FILE* console);

// The quantity a search meets.
enum class SeekTarget { length, theta };

// How a search ended, and after how many iterations of the step-by-step
// climb (skipped ones included).
struct SeekOutcome {
  bool wishMet = false;
  std::uint64_t iterations = 0;
};

// The search seekLength and seekTheta make. It gives the same B and geometry
// as seekStepwise; a search of at most 10,000 iterations prints exactly its
// lines, a longer one leaves out the lines of iterations it skips.
SeekOutcome seekShape(SeekTarget target, ConeShape& shape, ConeWish& wish, ConeGeometry& geometry,
                      std::FILE* console);

// The search one iteration at a time, every iteration evaluated and announced:
// the reference the faster search is held to. A null console prints nothing.
SeekOutcome seekStepwise(SeekTarget target, ConeShape& shape, ConeWish& wish,
                         ConeGeometry& geometry, std::FILE* console);

// The search that skips the raises of B it can prove fall short, printing
// only the lines of the iterations it runs. A null console prints nothing.
SeekOutcome seekSkipping(SeekTarget target, ConeShape& shape, ConeWish& wish,
                         ConeGeometry& geometry, std::FILE* console);
