// The one evaluation of the shape. Each step keeps its intermediate results in
// long double (the 80-bit format) and rounds to double where the named value
// is stored; arguments of sqrt, atan2 and fabs are doubles first.
#include "geometry/evaluate_shape.h"

#include <cmath>

namespace {

using Extended = long double;

// The square root of a double, delivered in extended precision and rounded to
// double where it is stored.
double rootOf(double value) { return static_cast<double>(std::sqrt(static_cast<Extended>(value))); }

// The height of an end plane: sqrt((1/A^2 * r^2 - 1) / (1/B^2)), dividing by
// inverseBSquared rather than multiplying by bSquared, as the digits require.
double endHeightOf(double inverseASquared, double rSquared, double inverseBSquared) {
  const double underRoot = static_cast<double>(
      (static_cast<Extended>(inverseASquared) * rSquared - 1) / inverseBSquared);
  return rootOf(underRoot);
}

}  // namespace

double degreesPerRadian() {
  static const double factor =
      static_cast<double>(1 / (std::atan(static_cast<Extended>(1)) / 45));
  return factor;
}

double tangentAngleDegrees(double axisIntercept, double waistIntercept) {
  const Extended radians =
      std::atan2(static_cast<Extended>(axisIntercept), static_cast<Extended>(waistIntercept));
  return std::fabs(static_cast<double>(radians * degreesPerRadian()));
}

void evaluateShape(ConeRequest& request, ConeGeometry& geometry) {
  const double radius1 = request.radius1;
  const double radius2 = request.radius2;
  const double aValue = request.aValue;
  const double bValue = request.bValue;

  const double r1Squared = static_cast<double>(static_cast<Extended>(radius1) * radius1);
  const double r2Squared = static_cast<double>(static_cast<Extended>(radius2) * radius2);
  const double aSquared = static_cast<double>(static_cast<Extended>(aValue) * aValue);
  const double bSquared = static_cast<double>(static_cast<Extended>(bValue) * bValue);

  geometry.fociDistance = rootOf(static_cast<double>(static_cast<Extended>(aSquared) + bSquared));

  geometry.inverseASquared = static_cast<double>(1 / static_cast<Extended>(aSquared));
  geometry.inverseBSquared = static_cast<double>(1 / static_cast<Extended>(bSquared));

  geometry.endHeight1 = endHeightOf(geometry.inverseASquared, r1Squared, geometry.inverseBSquared);
  geometry.endHeight2 = endHeightOf(geometry.inverseASquared, r2Squared, geometry.inverseBSquared);
  if (radius1 < 0) geometry.endHeight1 = -geometry.endHeight1;
  if (radius2 < 0) geometry.endHeight2 = -geometry.endHeight2;

  geometry.coneLength = std::fabs(
      static_cast<double>(static_cast<Extended>(geometry.endHeight1) - geometry.endHeight2));
  if (!request.lengthGiven) request.wantedLength = geometry.coneLength;

  // The larger end circle is the farthest from the sphere's centre; the 0.1
  // margin (the double nearest 0.1) is added to the squared radius.
  const double largerSquare = r1Squared > r2Squared ? r1Squared : r2Squared;
  const Extended halfLength = static_cast<Extended>(geometry.coneLength) / 2;
  geometry.boundRadius = rootOf(static_cast<double>(
      (halfLength * halfLength + largerSquare) + static_cast<Extended>(0.1)));

  const double waistIntercept1 = std::fabs(static_cast<double>(aSquared / static_cast<Extended>(radius1)));
  const double axisIntercept1 =
      std::fabs(static_cast<double>(bSquared / static_cast<Extended>(geometry.endHeight1)));
  const double waistIntercept2 = std::fabs(static_cast<double>(aSquared / static_cast<Extended>(radius2)));
  const double axisIntercept2 =
      std::fabs(static_cast<double>(bSquared / static_cast<Extended>(geometry.endHeight2)));

  geometry.tangentAngle1 = tangentAngleDegrees(axisIntercept1, waistIntercept1);
  geometry.tangentAngle2 = tangentAngleDegrees(axisIntercept2, waistIntercept2);
  geometry.asymptoteAngle = tangentAngleDegrees(bValue, aValue);
}
