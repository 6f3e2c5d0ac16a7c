// The two searches for B. They share one method: B climbs from 1e-14 in whole
// steps while the shape falls short, steps back and shrinks the step tenfold
// at every overshoot, and stops once the difference is within 1e-14.
#include "geometry/seek_shape.h"

#include <cassert>
#include <cmath>

#include "geometry/climb_bound.h"
#include "geometry/climb_steps.h"
#include "geometry/evaluate_shape.h"

namespace {

using Extended = long double;

constexpr double kTolerance = 1e-14;
constexpr double kFirstB = 1e-14;
// Searches up to this many iterations show every progress line.
constexpr std::uint64_t kAllLinesUpTo = 10000;

// What differs between the two searches.
struct SeekKind {
  const char* progressFormat;
  double firstStep;
  double wish;
  double ConeGeometry::*achieved;
};

SeekKind kindOf(SeekTarget target, const ConeRequest& request) {
  if (target == SeekTarget::length) {
    return {"\rSeeking length = %.15lf : %.15lf", 1, request.wantedLength, &ConeGeometry::coneLength};
  }
  return {"\rSeeking theta = %.15lf : %.15lf", 0.1, request.wantedTheta, &ConeGeometry::tangentAngle1};
}

// True when a final difference meets the wish: within the tolerance, or no
// larger than the rounding of the evaluation itself (a relative 1e-12 of the
// wish), which is all a search that stalled can achieve.
bool meetsWish(double difference, double wish) {
  const double magnitude = std::fabs(difference);
  return magnitude <= kTolerance ||
         magnitude <= static_cast<double>(static_cast<Extended>(1e-12) * std::fabs(wish));
}

// Evaluates the shape at request.bValue and returns achieved - wish.
double evaluateDifference(const SeekKind& kind, ConeRequest& request, ConeGeometry& geometry) {
  evaluateShape(request, geometry);
  return static_cast<double>(static_cast<Extended>(geometry.*kind.achieved) - kind.wish);
}

// One search. With `skipping`, a climb jumps over the raises of B that lie at
// or below `shortBound` (where every evaluation certainly falls short): the
// step-by-step search would only have raised B again after each of them.
SeekOutcome seek(const SeekKind& kind, ConeRequest& request, ConeGeometry& geometry,
                 std::FILE* console, bool skipping, long double shortBound) {
  geometry.*kind.achieved = 0;
  double step = kind.firstStep;
  // B lives in the request itself, which every evaluation reads.
  double& bValue = request.bValue;
  bValue = kFirstB;
  double difference = 0;
  SeekOutcome outcome;
  while (step != 0) {
    ++outcome.iterations;
    if (console != nullptr) {
      std::fprintf(console, kind.progressFormat, kind.wish, geometry.*kind.achieved);
    }
    difference = evaluateDifference(kind, request, geometry);
    if (difference >= -kTolerance && difference <= kTolerance) break;
    if (difference < 0) {
      if (skipping) {
        const ClimbSkip skip = skipClimb(bValue, step, shortBound);
        if (skip.raises >= 2) {
          // The skipped iterations are neither announced nor evaluated, except
          // the last, whose result the next progress line shows.
          bValue = skip.bValue;
          outcome.iterations += skip.raises;
          difference = evaluateDifference(kind, request, geometry);
          assert(difference < -kTolerance);
        }
      }
      const double raised = raisedB(bValue, step);
      // A step below half the spacing of doubles at B no longer moves it: every
      // further iteration would repeat this evaluation, so the search ends here.
      if (raised == bValue) break;
      bValue = raised;
    } else {
      bValue = static_cast<double>(static_cast<Extended>(bValue) - step);
      step = static_cast<double>(static_cast<Extended>(step) * static_cast<Extended>(0.1));
    }
  }
  outcome.wishMet = meetsWish(difference, kind.wish);
  return outcome;
}

}  // namespace

SeekOutcome seekStepwise(SeekTarget target, ConeRequest& request, ConeGeometry& geometry,
                         std::FILE* console) {
  return seek(kindOf(target, request), request, geometry, console, false, -1);
}

SeekOutcome seekSkipping(SeekTarget target, ConeRequest& request, ConeGeometry& geometry,
                         std::FILE* console) {
  const long double shortBound =
      target == SeekTarget::length ? lengthShortBound(request) : thetaShortBound(request);
  return seek(kindOf(target, request), request, geometry, console, true, shortBound);
}

SeekOutcome seekShape(SeekTarget target, ConeRequest& request, ConeGeometry& geometry,
                      std::FILE* console) {
  // A silent skipping search tells how long the step-by-step one is; a short
  // one is then made step by step, so that every one of its lines is printed.
  const SeekOutcome silent = seekSkipping(target, request, geometry, nullptr);
  if (silent.iterations <= kAllLinesUpTo) return seekStepwise(target, request, geometry, console);
  return seekSkipping(target, request, geometry, console);
}

bool seekLength(ConeRequest& request, ConeGeometry& geometry, std::FILE* console) {
  return seekShape(SeekTarget::length, request, geometry, console).wishMet;
}

bool seekTheta(ConeRequest& request, ConeGeometry& geometry, std::FILE* console) {
  return seekShape(SeekTarget::theta, request, geometry, console).wishMet;
}
