// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The two searches for B: seekLength meets a wanted length, seekTheta a wanted
// tangent angle at the first end.
//
// Each starts at B = 1e-14 and climbs in steps that shrink tenfold at every
// overshoot, reporting each iteration it makes to a SeekProgress. It returns
// the B it ends on, the evaluation of its last iteration and how it ended.
#pragma once

#include <cstdint>
#include <optional>

#include "arith/extended.h"
#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "geometry/search/seek_measure.h"
#include "geometry/search/seek_progress.h"

// How a search ended.
enum class SeekEnd {
  wishMet,    // its last evaluation meets the wish
  wishUnmet,  // it ended as the step-by-step search ends, the wish not met
  tooLong,    // it would have to evaluate more than evaluationLimit iterations
};

// The most iterations a search counts; a search that would need more ends
// with SeekEnd::tooLong. Raises up to the short bound (shortBoundOf) are not
// evaluated and not counted, so every search that the step-by-step method
// ends within this many iterations gets its result. Every raise beyond that
// bound counts, also where a range proof (short_range.h) spares its
// evaluation, so the proof changes no search's end. The fuzzing build lowers
// it (through VESK_EVALUATION_LIMIT), so that every input it tries ends
// within a second under its instrumentation and still takes the same path to
// the refusal.
#ifndef VESK_EVALUATION_LIMIT
#define VESK_EVALUATION_LIMIT 100'000'000
#endif
inline constexpr std::uint64_t evaluationLimit = VESK_EVALUATION_LIMIT;

struct SeekResult {
  SeekEnd end = SeekEnd::wishUnmet;
  double bValue = 0;      // the B the search ends on
  ConeGeometry geometry;  // the evaluation of its last iteration
  // Iterations of the step-by-step climb, skipped ones included; with
  // tooLong, those up to where the search gave up.
  std::uint64_t iterations = 0;
  // Iterations and raises counted as evaluated to get there: every raise
  // beyond the short bound counts, as when each is judged one by one.
  std::uint64_t evaluated = 0;
  // The evaluations made: those counted but the raises a range proof spared,
  // and the range proof's two checks and the raises that the threads of a
  // scan judged beyond the decisive one, whose number varies from run to run.
  std::uint64_t made = 0;
};

// The search for wish.wantedLength. The B of `shape` is not read.
SeekResult seekLength(const ConeShape& shape, const ConeWish& wish, SeekProgress* progress);

// The search for wish.wantedTheta.
SeekResult seekTheta(const ConeShape& shape, const ConeWish& wish, SeekProgress* progress);

// The search seekLength and seekTheta make. It gives the result of
// seekStepwise, unless it ends with tooLong. A search of at most 10,000
// iterations reports every iteration; a longer one reports the iterations it
// makes, of which there are a few a second while it judges raises one by one.
// A null progress hears nothing.
SeekResult seekShape(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                     SeekProgress* progress);

// The search one iteration at a time, every iteration reported and the whole
// shape evaluated, with no limit: the reference the faster search is held to.
SeekResult seekStepwise(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                        SeekProgress* progress);

// How the fast search goes; the defaults are what seekShape uses for a long
// search.
struct SeekRules {
  bool skipping = true;  // skip and judge short raises; off, every iteration is made
  std::uint64_t mostEvaluated = evaluationLimit;
  // The B up to which raises count as short without evaluation, in place of
  // the bound proven from the rounding of the evaluation.
  std::optional<Extended> shortBound;
  // Skip the raises beyond the short bound that a range proof shows short,
  // counting them all the same; off, they are judged one by one.
  bool provenSkipping = true;
  unsigned threads = 0;  // for judging raises one by one; 0: one per core
};

// The fast search under `rules`: iterations evaluate only the measure, and
// with skipping, the raises up to the short bound are skipped, then with
// provenSkipping those a range proof shows short, and the further raises
// that fall short are judged one by one without being made.
SeekResult seekFast(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                    SeekProgress* progress, const SeekRules& rules);
