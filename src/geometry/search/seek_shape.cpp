// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The two searches for B. They share one method: B climbs from 1e-14 in whole
// steps while the shape falls short, steps back and shrinks the step tenfold
// at every overshoot, and stops once the difference is within 1e-14, or once
// a raise no longer moves B.
#include "geometry/search/seek_shape.h"

#include "geometry/evaluate_shape.h"
#include "geometry/search/climb_steps.h"
#include "geometry/search/raise_scan.h"
#include "geometry/search/seek_tolerance.h"

namespace {

constexpr double firstB = 1e-14;
// Searches of up to this many iterations report every iteration.
constexpr std::uint64_t allIterationsUpTo = 10000;

double firstStepOf(SeekTarget target) { return target == SeekTarget::length ? 1 : 0.1; }

ConeGeometry geometryAt(const ConeShape& shape, double bValue) {
  ConeShape evaluated = shape;
  evaluated.bValue = bValue;
  ConeGeometry geometry;
  evaluateShape(evaluated, geometry);
  return geometry;
}

double achievedOf(SeekTarget target, const ConeGeometry& geometry) {
  return target == SeekTarget::length ? geometry.coneLength : geometry.tangentAngle1;
}

void report(SeekProgress* progress, const SeekMeasure& measure, double achieved) {
  if (progress != nullptr) progress->iterationMade(measure.target, measure.wish, achieved);
}

// A search between two iterations.
struct Climb {
  double bValue = firstB;  // the B of the next iteration
  double step = 0;
  double shown = 0;              // the measure the next iteration's line shows
  double evaluatedB = firstB;    // the B of the last evaluation
  double difference = 0;         // achieved - wish of the last evaluation
  std::uint64_t iterations = 0;  // of the step-by-step climb
  std::uint64_t evaluated = 0;   // iterations and raises evaluated
};

// How an iteration leaves the search.
enum class Turn { raise, lower, end };

// Where an iteration's difference leads: the search ends within the
// tolerance; it raises B while the shape falls short and a raise still moves
// B; it steps back and shrinks the step at an overshoot.
Turn turnOf(const Climb& climb) {
  if (withinTolerance(climb.difference)) return Turn::end;
  if (fallsShort(climb.difference)) {
    return raisedB(climb.bValue, climb.step) == climb.bValue ? Turn::end : Turn::raise;
  }
  return Turn::lower;
}

void lower(Climb& climb) {
  climb.bValue = loweredB(climb.bValue, climb.step);
  climb.step = shrunkStep(climb.step);
}

SeekResult resultOf(const Climb& climb, const ConeShape& shape, const SeekMeasure& measure) {
  SeekResult result;
  result.end = meetsWish(climb.difference, measure.wish) ? SeekEnd::wishMet : SeekEnd::wishUnmet;
  result.bValue = climb.bValue;
  result.geometry = geometryAt(shape, climb.evaluatedB);
  result.iterations = climb.iterations;
  result.evaluated = climb.evaluated;
  return result;
}

// A search that has made all the evaluations it may.
SeekResult tooLong(const Climb& climb, const SeekRules& rules) {
  SeekResult result;
  result.end = SeekEnd::tooLong;
  result.bValue = climb.bValue;
  result.iterations = climb.iterations;
  result.evaluated = rules.mostEvaluated;
  return result;
}

// Where the raises after a short iteration lead: the first raise that does
// not fall short or that a further raise leaves unmoved, which the search
// then makes as its next iteration.
struct Leap {
  bool found = false;           // false: more than the evaluations left would be needed
  std::uint64_t raises = 0;     // from the short iteration's B to the decisive raise
  double bValue = 0;            // B at the decisive raise
  double shown = 0;             // the measure one raise before it
  std::uint64_t evaluated = 0;  // evaluations made for the leap
};

// Skips the raises up to `shortBound` without evaluating them, then judges
// the further raises one by one. The skip is checked where it leads: a B
// there that does not fall short proves the bound wrong, and then nothing is
// skipped, so a wrong bound can cost time but never change the result.
Leap leapShortRaises(const SeekMeasure& measure, const Climb& climb, Extended shortBound,
                     std::uint64_t evaluationsLeft, SeekProgress* progress, unsigned threads) {
  Leap leap;
  if (evaluationsLeft == 0) return leap;
  double from = climb.bValue;
  const ClimbSkip skip = skipClimb(climb.bValue, climb.step, shortBound);
  if (skip.raises > 0) {
    --evaluationsLeft;
    ++leap.evaluated;
    if (fallsShort(differenceOf(measureAt(measure, skip.bValue), measure.wish))) {
      if (raisedB(skip.bValue, climb.step) == skip.bValue) {
        // The skip ends where B stops moving: that raise is the decisive one.
        const ClimbSkip before = skipClimb(climb.bValue, climb.step, shortBound, skip.raises - 1);
        return {true, skip.raises, skip.bValue, measureAt(measure, before.bValue), leap.evaluated};
      }
      from = skip.bValue;
      leap.raises = skip.raises;
    }
  }
  const ScanLine line = [progress, &measure](double bValue) {
    report(progress, measure, measureAt(measure, bValue));
  };
  const RaiseScan scan = scanRaises(measure, from, climb.step, evaluationsLeft,
                                    progress != nullptr ? line : ScanLine{}, threads);
  if (!scan.found) return {};
  leap.found = true;
  leap.raises += scan.raises;
  leap.bValue = scan.bValue;
  leap.shown = measureAt(measure, scan.before);
  leap.evaluated += scan.raises - 1;
  return leap;
}

}  // namespace

SeekResult seekStepwise(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                        SeekProgress* progress) {
  const SeekMeasure measure = seekMeasureOf(target, shape, wish);
  Climb climb;
  climb.step = firstStepOf(target);
  ConeGeometry geometry;
  for (;;) {
    report(progress, measure, climb.shown);
    ++climb.iterations;
    geometry = geometryAt(shape, climb.bValue);
    climb.evaluatedB = climb.bValue;
    climb.shown = achievedOf(target, geometry);
    climb.difference = differenceOf(climb.shown, measure.wish);
    const Turn turn = turnOf(climb);
    if (turn == Turn::end) break;
    if (turn == Turn::raise) {
      climb.bValue = raisedB(climb.bValue, climb.step);
    } else {
      lower(climb);
      if (climb.step == 0) break;
    }
  }
  SeekResult result;
  result.end = meetsWish(climb.difference, measure.wish) ? SeekEnd::wishMet : SeekEnd::wishUnmet;
  result.bValue = climb.bValue;
  result.geometry = geometry;
  result.iterations = climb.iterations;
  result.evaluated = climb.iterations;
  return result;
}

SeekResult seekFast(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                    SeekProgress* progress, const SeekRules& rules) {
  const SeekMeasure measure = seekMeasureOf(target, shape, wish);
  const Extended shortBound =
      rules.skipping ? rules.shortBound.value_or(shortBoundOf(measure)) : Extended(0.0);
  Climb climb;
  climb.step = firstStepOf(target);
  for (;;) {
    if (climb.evaluated == rules.mostEvaluated) return tooLong(climb, rules);
    report(progress, measure, climb.shown);
    ++climb.iterations;
    ++climb.evaluated;
    const double achieved = measureAt(measure, climb.bValue);
    climb.evaluatedB = climb.bValue;
    climb.difference = differenceOf(achieved, measure.wish);
    const Turn turn = turnOf(climb);
    if (turn == Turn::end) break;
    if (turn == Turn::lower) {
      climb.shown = achieved;
      lower(climb);
      if (climb.step == 0) break;
      continue;
    }
    if (!rules.skipping) {
      climb.shown = achieved;
      climb.bValue = raisedB(climb.bValue, climb.step);
      continue;
    }
    const Leap leap = leapShortRaises(
        measure, climb, shortBound, rules.mostEvaluated - climb.evaluated, progress, rules.threads);
    if (!leap.found) return tooLong(climb, rules);
    climb.iterations += leap.raises - 1;
    climb.evaluated += leap.evaluated;
    climb.bValue = leap.bValue;
    climb.shown = leap.shown;
  }
  return resultOf(climb, shape, measure);
}

SeekResult seekShape(SeekTarget target, const ConeShape& shape, const ConeWish& wish,
                     SeekProgress* progress) {
  // How many iterations the search takes is found silently first, by the
  // skipping search allowed as many evaluations as a search that reports
  // every iteration makes: a search it cannot end within them takes more
  // iterations. The search is then made again, reporting its iterations.
  SeekRules probing;
  probing.mostEvaluated = allIterationsUpTo;
  const SeekResult probe = seekFast(target, shape, wish, nullptr, probing);
  if (probe.end != SeekEnd::tooLong && probe.iterations <= allIterationsUpTo) {
    SeekRules everyIteration;
    everyIteration.skipping = false;
    return progress == nullptr ? probe : seekFast(target, shape, wish, progress, everyIteration);
  }
  if (progress == nullptr && probe.end != SeekEnd::tooLong) return probe;
  return seekFast(target, shape, wish, progress, SeekRules{});
}

SeekResult seekLength(const ConeShape& shape, const ConeWish& wish, SeekProgress* progress) {
  return seekShape(SeekTarget::length, shape, wish, progress);
}

SeekResult seekTheta(const ConeShape& shape, const ConeWish& wish, SeekProgress* progress) {
  return seekShape(SeekTarget::theta, shape, wish, progress);
}
