// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Many raises of B in one go, exact to the bit.
//
// Why a run of raises is an arithmetic progression within a binade. Let B lie
// in the binade [2^e, 2^(e+1)), where doubles are spaced u = 2^(e-52) and
// extended values u/2^11, and let the exact sum B + step stay below 2^(e+1).
//  - Rounding B + step to the extended grid gives B + r, where r is step
//    rounded to a multiple of u/2^11: B lies on that grid, so the rounding of
//    the sum is the rounding of step shifted by B, and a tie goes to the even
//    multiple, whose parity is that of r alone since B/(u/2^11) is even.
//    So r does not depend on B.
//  - Rounding B + r to double gives B + d*u with d = r/u rounded to an
//    integer; B is a multiple of u, so d depends on r alone, except when r/u
//    lies exactly halfway: then the tie goes to the even significand, and d
//    depends on the parity of B/u. The tied result is always even, so from the
//    first raise on every raise starts from an even significand and adds the
//    same d.
// Hence, with B and its first two raises B1 and B2 all in the binade, every
// later raise adds the same increment B2 - B1 (an exact difference), and the
// k-th raise is B1 + (k-1)(B2 - B1) for as long as the exact sums stay below
// 2^(e+1). (B must lie in the binade too: a B1 reached from a lower binade
// may have an odd significand, and its raise then differs from the later ones.) Near the top of the
// binade, and across it, raises are made one by one with raisedB, and the progression starts afresh
// in the next binade.
#include "geometry/search/climb_steps.h"

#include <cfloat>
#include <cmath>

#include "arith/extended.h"

namespace {

// Whether the exact sum value + step lies below `top`. The extended sum
// rounds monotonically and `top` (a power of two) is an extended value, so a
// rounded sum below `top` proves the exact one is; near `top` this may say no
// to a sum that is below, which only costs a raise made one by one.
bool sumBelow(double value, double step, double top) { return Extended(value) + step < top; }

}  // namespace

double raisedB(double bValue, double step) { return roundedSum(bValue, step); }

double loweredB(double bValue, double step) { return roundedDifference(bValue, step); }

double shrunkStep(double step) { return roundToDouble(Extended(step) * 0.1); }

ClimbSkip skipClimb(double bValue, double step, Extended bCap, std::uint64_t mostRaises) {
  ClimbSkip skip{0, bValue};
  if (!(bValue >= DBL_MIN) || !(step > 0)) return skip;
  while (skip.raises < mostRaises) {
    const double first = raisedB(skip.bValue, step);
    if (first == skip.bValue || first > bCap) return skip;
    const double second = raisedB(first, step);
    int exponent = 0;
    std::frexp(first, &exponent);
    const double top = std::ldexp(1.0, exponent);  // first lies in [top/2, top)
    const double increment = second - first;       // exact: both in one binade
    std::uint64_t more = 0;                        // raises beyond `first`
    // first < top proves the exact sum B + step below top, second < top the
    // exact sum first + step: a sum at or above top never rounds below it.
    if (skip.bValue >= top / 2 && second > first && second < top && second <= bCap) {
      // The progression holds up to the raise whose exact sum stays below
      // top; estimate that count and the count under bCap, then check the
      // estimate exactly before using it.
      const Extended room = (Extended(top) - first - step) / increment;
      const Extended capRoom = (bCap - first) / increment;
      const Extended countRoom = fromCount(mostRaises - skip.raises - 1);
      const Extended nearest = capRoom < room ? capRoom : room;
      const Extended estimate = floorExtended(countRoom < nearest ? countRoom : nearest);
      more = estimate > 1.0 ? toCount(estimate) : 0;
      while (more > 1) {
        const double last = roundToDouble(first + fromCount(more) * increment);
        const double beforeLast = roundToDouble(first + fromCount(more - 1) * increment);
        if (last <= bCap && sumBelow(beforeLast, step, top) && raisedB(beforeLast, step) == last) {
          break;
        }
        more /= 2;
      }
      if (more <= 1) more = 0;
    }
    skip.bValue = roundToDouble(first + fromCount(more) * increment);
    skip.raises += 1 + more;
  }
  return skip;
}
