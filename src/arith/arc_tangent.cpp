// The arc tangents of the extended type.
#include <cmath>

#include "arith/extended.h"

Extended atan2Extended(double y, double x) {
  return Extended::fromNative(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
}

Extended atanExtended(double value) { return Extended::fromNative(std::atan(static_cast<long double>(value))); }

double arcTangentDegrees(double y, double x, double factor) {
  return roundToDouble(atan2Extended(y, x) * factor);
}
