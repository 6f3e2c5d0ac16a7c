// The two searches for B. They share one method: B climbs from 1e-14 in whole
// steps while the shape falls short, steps back and shrinks the step tenfold
// at every overshoot, and stops once the difference is within 1e-14.
#include "geometry/seek_shape.h"

#include <cmath>

#include "geometry/evaluate_shape.h"

namespace {

using Extended = long double;

constexpr double kTolerance = 1e-14;
constexpr double kFirstB = 1e-14;
// A search that has run this many iterations gives up as unreachable.
constexpr long kIterationBound = 1000000;

// What differs between the two searches.
struct SeekKind {
  const char* progressFormat;
  double firstStep;
  double wish;
  double ConeGeometry::*achieved;
};

// True when a final difference meets the wish: within the tolerance, or no
// larger than the rounding of the evaluation itself (a relative 1e-12 of the
// wish), which is all a search that stalled can achieve.
bool meetsWish(double difference, double wish) {
  const double magnitude = std::fabs(difference);
  return magnitude <= kTolerance ||
         magnitude <= static_cast<double>(static_cast<Extended>(1e-12) * std::fabs(wish));
}

bool seek(const SeekKind& kind, ConeRequest& request, ConeGeometry& geometry,
          std::FILE* console) {
  geometry.*kind.achieved = 0;
  double step = kind.firstStep;
  // B lives in the request itself, which every evaluation reads.
  double& bValue = request.bValue;
  bValue = kFirstB;
  double difference = 0;
  for (long iteration = 1; step != 0; ++iteration) {
    std::fprintf(console, kind.progressFormat, kind.wish, geometry.*kind.achieved);
    evaluateShape(request, geometry);
    difference = static_cast<double>(static_cast<Extended>(geometry.*kind.achieved) - kind.wish);
    if (difference >= -kTolerance && difference <= kTolerance) break;
    if (iteration >= kIterationBound) return false;
    if (difference < 0) {
      const double raised = static_cast<double>(static_cast<Extended>(bValue) + step);
      // A step below half the spacing of doubles at B no longer moves it: every
      // further iteration would repeat this evaluation, so the search ends here.
      if (raised == bValue) break;
      bValue = raised;
    } else {
      bValue = static_cast<double>(static_cast<Extended>(bValue) - step);
      step = static_cast<double>(static_cast<Extended>(step) * static_cast<Extended>(0.1));
    }
  }
  return meetsWish(difference, kind.wish);
}

}  // namespace

bool seekLength(ConeRequest& request, ConeGeometry& geometry, std::FILE* console) {
  const SeekKind kind{"\rSeeking length = %.15lf : %.15lf", 1, request.wantedLength,
                      &ConeGeometry::coneLength};
  return seek(kind, request, geometry, console);
}

bool seekTheta(ConeRequest& request, ConeGeometry& geometry, std::FILE* console) {
  const SeekKind kind{"\rSeeking theta = %.15lf : %.15lf", 0.1, request.wantedTheta,
                      &ConeGeometry::tangentAngle1};
  return seek(kind, request, geometry, console);
}
