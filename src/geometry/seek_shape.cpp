// The two searches for B. They share one method: B climbs from 1e-14 in whole
// steps while the shape falls short, steps back and shrinks the step tenfold
// at every overshoot, and stops once the difference is within 1e-14.
#include "geometry/seek_shape.h"

#include <cassert>
#include <cmath>
#include <cstdlib>
#include <string>

#include "arith/extended.h"
#include "geometry/climb_bound.h"
#include "geometry/climb_steps.h"
#include "geometry/evaluate_shape.h"
#include "platform/memory_stream.h"

namespace {

constexpr double kFirstB = 1e-14;
// Searches up to this many iterations show every progress line.
constexpr std::uint64_t kAllLinesUpTo = 10000;
// The most raises a fast search proves short by evaluating them one by one.
// Beyond the bound of the rounding error, a climb is short until the rounding
// of one evaluation lifts the measure to the wish; that takes a handful of
// raises unless the evaluation's rounding is far coarser than the tolerance,
// as for two radii whose magnitudes agree to about nine digits or more, where
// each end height carries more error than the length they differ by resolves.
// There the search would wander through millions of raises at every digit of
// B, guided by rounding alone, so it ends with the wish not met.
constexpr std::uint64_t kProvenRaisesAtMost = 50000;

// What differs between the two searches.
struct SeekKind {
  SeekTarget target;
  const char* progressFormat;
  double firstStep;
  double wish;
  double ConeGeometry::*achieved;
};

SeekKind kindOf(SeekTarget target, const ConeWish& wish) {
  if (target == SeekTarget::length) {
    return {target, "\rSeeking length = %.15lf : %.15lf", 1, wish.wantedLength,
            &ConeGeometry::coneLength};
  }
  return {target, "\rSeeking theta = %.15lf : %.15lf", 0.1, wish.wantedTheta,
          &ConeGeometry::tangentAngle1};
}

// achieved - wish, rounded to double.
double differenceOf(double achieved, double wish) {
  return roundToDouble(Extended(achieved) - wish);
}

// The difference that ends a search at once: within 1e-14, both ends included.
bool withinTolerance(double difference) {
  return difference >= -kTolerance && difference <= kTolerance;
}

// B stepped back after an overshoot, and the step shrunk tenfold (by the
// double nearest 0.1), each rounded to double.
double loweredB(double bValue, double step) {
  return roundToDouble(Extended(bValue) - step);
}

double shrunkStep(double step) {
  return roundToDouble(Extended(step) * 0.1);
}

// True when a final difference meets the wish: within the tolerance, or no
// larger than the rounding of the evaluation itself (a relative 1e-12 of the
// wish), which is all a search that stalled can achieve.
bool meetsWish(double difference, double wish) {
  const double magnitude = std::fabs(difference);
  return magnitude <= kTolerance ||
         magnitude <= roundToDouble(Extended(1e-12) * std::fabs(wish));
}

// Evaluates the shape at shape.bValue and returns achieved - wish.
double evaluateDifference(const SeekKind& kind, ConeShape& shape, ConeWish& wish,
                          ConeGeometry& geometry) {
  evaluateShape(shape, wish, geometry);
  return differenceOf(geometry.*kind.achieved, kind.wish);
}

// The search one iteration at a time, each iteration announced and the whole
// shape evaluated: the literal method, which the fast search is held to.
SeekOutcome seekLiterally(const SeekKind& kind, ConeShape& shape, ConeWish& wish,
                          ConeGeometry& geometry, std::FILE* console) {
  geometry.*kind.achieved = 0;
  double step = kind.firstStep;
  // B lives in the shape itself, which every evaluation reads.
  double& bValue = shape.bValue;
  bValue = kFirstB;
  double difference = 0;
  SeekOutcome outcome;
  while (step != 0) {
    ++outcome.iterations;
    if (console != nullptr) {
      std::fprintf(console, kind.progressFormat, kind.wish, geometry.*kind.achieved);
    }
    difference = evaluateDifference(kind, shape, wish, geometry);
    if (withinTolerance(difference)) break;
    if (difference < 0) {
      const double raised = raisedB(bValue, step);
      // A step below half the spacing of doubles at B no longer moves it: every
      // further iteration would repeat this evaluation, so the search ends here.
      if (raised == bValue) break;
      bValue = raised;
    } else {
      bValue = loweredB(bValue, step);
      step = shrunkStep(step);
    }
  }
  outcome.wishMet = meetsWish(difference, kind.wish);
  return outcome;
}

// The same search, made fast in two ways that change no result:
//  - an iteration evaluates only the measure it compares (to the bit of the
//    whole evaluation); the whole shape is evaluated once, at the final B;
//  - with `skipping`, the iterations of a climb that certainly fall short are
//    skipped: first, without evaluating them, the raises up to `shortBound`
//    (below which no evaluation can reach the wish, whatever its rounding);
//    then, one evaluation of the measure each, the further raises whose
//    evaluation falls short, while a raise after them still moves B. A
//    skipped iteration would only have announced itself and raised B again,
//    so the next iteration made finds B and the measure to show as the
//    step-by-step search does. The iteration that reaches the wish, overshoots
//    or stalls is always made and announced. After kProvenRaisesAtMost such
//    evaluations the search ends with the wish not met.
SeekOutcome seekFast(const SeekKind& kind, ConeShape& shape, ConeWish& wish, ConeGeometry& geometry,
                     std::FILE* console, bool skipping, Extended shortBound) {
  const ShapeConstants constants = shapeConstantsOf(shape);
  const auto measureAt = [&kind, &constants](double b) {
    return kind.target == SeekTarget::length ? coneLengthAt(constants, b) : tangentAngle1At(constants, b);
  };
  double shown = 0;  // the measure the next progress line shows
  double step = kind.firstStep;
  double bValue = kFirstB;
  double difference = 0;
  std::uint64_t provenRaises = 0;
  bool gaveUp = false;
  SeekOutcome outcome;
  while (step != 0 && !gaveUp) {
    ++outcome.iterations;
    if (console != nullptr) std::fprintf(console, kind.progressFormat, kind.wish, shown);
    double achieved = measureAt(bValue);
    difference = differenceOf(achieved, kind.wish);
    if (withinTolerance(difference)) break;
    if (difference < 0) {
      if (skipping) {
        const ClimbSkip skip = skipClimb(bValue, step, shortBound);
        if (skip.raises > 0) {
          bValue = skip.bValue;
          outcome.iterations += skip.raises;
          achieved = measureAt(bValue);
          difference = differenceOf(achieved, kind.wish);
          assert(difference < -kTolerance);
        }
        for (;;) {
          const double next = raisedB(bValue, step);
          if (next == bValue || raisedB(next, step) == next) break;
          if (++provenRaises > kProvenRaisesAtMost) {
            gaveUp = true;
            break;
          }
          const double measured = measureAt(next);
          const double nextDifference = differenceOf(measured, kind.wish);
          if (nextDifference >= -kTolerance) break;
          bValue = next;
          achieved = measured;
          difference = nextDifference;
          ++outcome.iterations;
        }
      }
      if (gaveUp) break;
      shown = achieved;
      const double raised = raisedB(bValue, step);
      if (raised == bValue) break;
      bValue = raised;
    } else {
      shown = achieved;
      bValue = loweredB(bValue, step);
      step = shrunkStep(step);
    }
  }
  shape.bValue = bValue;
  evaluateShape(shape, wish, geometry);
  outcome.wishMet = !gaveUp && meetsWish(difference, kind.wish);
  return outcome;
}

}  // namespace

SeekOutcome seekStepwise(SeekTarget target, ConeShape& shape, ConeWish& wish,
                         ConeGeometry& geometry, std::FILE* console) {
  return seekLiterally(kindOf(target, wish), shape, wish, geometry, console);
}

SeekOutcome seekSkipping(SeekTarget target, ConeShape& shape, ConeWish& wish,
                         ConeGeometry& geometry, std::FILE* console) {
  const Extended shortBound = target == SeekTarget::length
                                     ? lengthShortBound(shape, wish.wantedLength)
                                     : thetaShortBound(shape, wish.wantedTheta);
  return seekFast(kindOf(target, wish), shape, wish, geometry, console, true, shortBound);
}

SeekOutcome seekShape(SeekTarget target, ConeShape& shape, ConeWish& wish, ConeGeometry& geometry,
                      std::FILE* console) {
  // The skipping search runs first with its lines kept aside. A search of at
  // most kAllLinesUpTo iterations is then made again without skipping, so that
  // every one of its lines is printed; a longer one prints the kept lines.
  MemoryStream keeper;
  if (console != nullptr) openMemoryStream(keeper);
  const SeekOutcome skipped = seekSkipping(target, shape, wish, geometry, keeper.stream);
  const std::string kept = keeper.stream != nullptr ? takeMemoryText(keeper) : std::string();
  SeekOutcome outcome = skipped;
  if (skipped.iterations <= kAllLinesUpTo) {
    outcome = seekFast(kindOf(target, wish), shape, wish, geometry, console, false, -1.0);
  } else if (console != nullptr) {
    std::fwrite(kept.data(), 1, kept.size(), console);
  }
  return outcome;
}

bool seekLength(ConeShape& shape, ConeWish& wish, ConeGeometry& geometry, std::FILE* console) {
  return seekShape(SeekTarget::length, shape, wish, geometry, console).wishMet;
}

bool seekTheta(ConeShape& shape, ConeWish& wish, ConeGeometry& geometry, std::FILE* console) {
  return seekShape(SeekTarget::theta, shape, wish, geometry, console).wishMet;
}
