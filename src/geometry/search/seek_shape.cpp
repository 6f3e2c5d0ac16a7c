// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The two searches for B. They share one method: B climbs from 1e-14 in whole
// steps while the shape falls short, steps back and shrinks the step tenfold
// at every overshoot, and stops once the difference is within 1e-14, or once
// a raise no longer moves B.
#include "geometry/search/seek_shape.h"

#include <cmath>

#include "geometry/evaluate_shape.h"
#include "geometry/search/climb_steps.h"
#include "geometry/search/raise_scan.h"
#include "geometry/search/seek_tolerance.h"
#include "geometry/search/short_range.h"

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
  std::uint64_t evaluated = 0;   // iterations and raises counted as evaluated
  std::uint64_t made = 0;        // evaluations made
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
  result.made = climb.made;
  return result;
}

// A search that has counted all the evaluations it may.
SeekResult tooLong(const Climb& climb, const SeekRules& rules) {
  SeekResult result;
  result.end = SeekEnd::tooLong;
  result.bValue = climb.bValue;
  result.iterations = climb.iterations;
  result.evaluated = rules.mostEvaluated;
  result.made = climb.made;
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
  std::uint64_t evaluated = 0;  // evaluations counted for the leap
  std::uint64_t made = 0;       // evaluations made for it
};

// The raises of a leap that are not judged one by one: `raises` raises from
// the short iteration's B, all short, lead to `bValue`. With `decided`, the
// last of them is the decisive raise, since a further raise leaves B unmoved.
struct Skipped {
  double bValue = 0;
  std::uint64_t raises = 0;
  std::uint64_t counted = 0;  // evaluations counted for them
  std::uint64_t made = 0;     // evaluations made for them
  bool decided = false;
};

// Skips the raises up to `shortBound` without evaluating them, but for one
// evaluation where the skip lands, which is counted. A B there that does not
// fall short proves the bound wrong, and then nothing is skipped, so a wrong
// bound can cost time but never change the result.
Skipped skipToBound(const SeekMeasure& measure, const Climb& climb, Extended shortBound) {
  Skipped skipped;
  skipped.bValue = climb.bValue;
  const ClimbSkip skip = skipClimb(climb.bValue, climb.step, shortBound);
  if (skip.raises == 0) return skipped;
  skipped.counted = skipped.made = 1;
  if (!fallsShort(differenceOf(measureAt(measure, skip.bValue), measure.wish))) return skipped;
  skipped.bValue = skip.bValue;
  skipped.raises = skip.raises;
  skipped.decided = raisedB(skip.bValue, climb.step) == skip.bValue;
  return skipped;
}

// A range proof is sought only where it would spare about this many raises.
constexpr std::uint64_t fewestProvenRaises = 1 << 10;

// Skips up to `mostRaises` of the further raises that lengthShortUpTo proves
// short. They are counted as the raises judged one by one that they stand
// for, so the search ends, or is refused, exactly as it would judging them;
// only the last is evaluated, to check the proof as skipToBound checks its
// bound.
void skipProvenShort(const SeekMeasure& measure, double step, std::uint64_t mostRaises,
                     Skipped& skipped) {
  // The proof covers the length alone.
  if (skipped.decided || measure.target != SeekTarget::length || mostRaises < fewestProvenRaises) {
    return;
  }
  // Nearly always the climb decides within a few raises, so no proof reaches
  // as far: one evaluation about that many raises on shows it more cheaply.
  const double atLeast = raisedB(skipped.bValue, step * static_cast<double>(fewestProvenRaises));
  ++skipped.made;
  if (!fallsShortAt(measure, atLeast)) return;
  const double upTo = lengthShortUpTo(measure, skipped.bValue, atLeast);
  if (upTo < 0) return;
  const ClimbSkip proven = skipClimb(skipped.bValue, step, upTo, mostRaises);
  ++skipped.made;
  if (proven.raises == 0 || !fallsShortAt(measure, proven.bValue)) return;
  skipped.decided = raisedB(proven.bValue, step) == proven.bValue;
  skipped.bValue = proven.bValue;
  skipped.raises += proven.raises;
  // The decisive raise is the next iteration, which counts itself.
  skipped.counted += proven.raises - (skipped.decided ? 1 : 0);
}

// The leap whose skip ends at the decisive raise.
Leap decidedLeap(const SeekMeasure& measure, const Climb& climb, const Skipped& skipped) {
  const ClimbSkip before = skipClimb(climb.bValue, climb.step, HUGE_VAL, skipped.raises - 1);
  return {true,
          skipped.raises,
          skipped.bValue,
          measureAt(measure, before.bValue),
          skipped.counted,
          skipped.made};
}

// Judges the raises after the skip one by one, at most `mostRaises` of them.
Leap judgedLeap(const SeekMeasure& measure, const Climb& climb, const Skipped& skipped,
                std::uint64_t mostRaises, SeekProgress* progress, unsigned threads) {
  const ScanLine line = [progress, &measure](double bValue) {
    report(progress, measure, measureAt(measure, bValue));
  };
  const RaiseScan scan = scanRaises(measure, skipped.bValue, climb.step, mostRaises,
                                    progress != nullptr ? line : ScanLine{}, threads);
  Leap leap;
  leap.made = skipped.made + scan.judged;
  if (!scan.found) return leap;
  leap.found = true;
  leap.raises = skipped.raises + scan.raises;
  leap.bValue = scan.bValue;
  leap.shown = measureAt(measure, scan.before);
  leap.evaluated = skipped.counted + scan.raises - 1;
  return leap;
}

// The raises after a short iteration: skipped up to the short bound, then,
// with `proving`, as far as a range proof reaches, and judged one by one
// from there.
Leap leapShortRaises(const SeekMeasure& measure, const Climb& climb, Extended shortBound,
                     bool proving, std::uint64_t evaluationsLeft, SeekProgress* progress,
                     unsigned threads) {
  if (evaluationsLeft == 0) return {};
  Skipped skipped = skipToBound(measure, climb, shortBound);
  if (proving) skipProvenShort(measure, climb.step, evaluationsLeft - skipped.counted, skipped);
  if (skipped.decided) return decidedLeap(measure, climb, skipped);
  return judgedLeap(measure, climb, skipped, evaluationsLeft - skipped.counted, progress, threads);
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
  result.made = climb.iterations;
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
    ++climb.made;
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
    const Leap leap =
        leapShortRaises(measure, climb, shortBound, rules.provenSkipping,
                        rules.mostEvaluated - climb.evaluated, progress, rules.threads);
    climb.made += leap.made;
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
