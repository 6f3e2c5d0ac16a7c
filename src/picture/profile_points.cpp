// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Sampling the profile hyperbola by halving heights until every chord lies
// within the sagitta limit.
//
// As a function of the height the branch's distance from the axis,
// A*sqrt(1 + y^2/B^2), is convex, and the page mapping is affine, so the gap
// between a chord and the curve is a concave function of the height that
// vanishes at both ends of the chord. Its value at the middle height is then
// at least half its largest value: a chord whose middle gap is below half the
// limit is within the limit everywhere. An inner profile sqrt(u + v y^2) is
// convex too for u > 0, straight for u = 0 and concave along the one branch
// a piece can hold for u < 0; for a concave curve the gap changes sign and
// the same holds.
#include "picture/profile_points.h"

#include <cmath>

namespace {

// Uniform pieces of each stretch before halving begins, and the deepest
// halving, which only the limits of double precision can reach.
constexpr int startingPieces = 16;
constexpr int deepestHalving = 48;

// The outer profile's radius, A sqrt(1 + y^2/B^2).
struct HyperbolaRadius {
  double aValue;
  double bValue;
  double operator()(double height) const { return aValue * std::hypot(1.0, height / bValue); }
};

// An inner profile's radius, sqrt(u + v y^2).
struct SquareRadius {
  double uValue;
  double vValue;
  double operator()(double height) const { return std::sqrt(uValue + vValue * (height * height)); }
};

template <typename Radius>
struct Sampler {
  Radius radiusAt;
  double lowerHeight;  // waist-relative height of the scene's height 0
  const ViewFrame& frame;
  double middleLimit;  // half the sagitta limit
  std::vector<ProfilePoint>& points;

  ProfilePoint at(double height) const { return {radiusAt(height), height - lowerHeight}; }

  // Distance on the page of `p` from the line through `a` and `b`.
  double pageGap(ProfilePoint a, ProfilePoint b, ProfilePoint p) const {
    const double ax = pageX(frame, a.x), ay = pageY(frame, a.y);
    const double dx = pageX(frame, b.x) - ax, dy = pageY(frame, b.y) - ay;
    const double px = pageX(frame, p.x) - ax, py = pageY(frame, p.y) - ay;
    const double chord = std::hypot(dx, dy);
    if (chord == 0) return std::hypot(px, py);
    return std::fabs(dx * py - dy * px) / chord;
  }

  // Adds the points after `a` up to and including `b`.
  void refine(double fromHeight, ProfilePoint a, double toHeight, ProfilePoint b, int depth) {
    const double middleHeight = fromHeight + (toHeight - fromHeight) / 2;
    if (depth < deepestHalving && middleHeight != fromHeight && middleHeight != toHeight) {
      const ProfilePoint middle = at(middleHeight);
      if (pageGap(a, b, middle) > middleLimit) {
        refine(fromHeight, a, middleHeight, middle, depth + 1);
        refine(middleHeight, middle, toHeight, b, depth + 1);
        return;
      }
    }
    points.push_back(b);
  }

  // Adds the stretch from `a` (already added) to `b`.
  void stretch(double fromHeight, ProfilePoint a, double toHeight, ProfilePoint b) {
    ProfilePoint previous = a;
    double previousHeight = fromHeight;
    for (int piece = 1; piece <= startingPieces; ++piece) {
      const bool last = piece == startingPieces;
      const double height =
          last ? toHeight : fromHeight + (toHeight - fromHeight) * piece / startingPieces;
      const ProfilePoint next = last ? b : at(height);
      refine(previousHeight, previous, height, next, 0);
      previous = next;
      previousHeight = height;
    }
  }
};

// Adds the points of one branch from the lower end to the upper.
template <typename Radius>
void sampleProfile(Sampler<Radius>& sampler, double lowerHeight, double lowerRadius,
                   double upperHeight, double upperRadius) {
  std::vector<ProfilePoint>& points = sampler.points;
  const ProfilePoint lower{lowerRadius, 0};
  // A difference of doubles is rounded once, so the upper end lies exactly at
  // the evaluated length.
  const ProfilePoint upper{upperRadius, upperHeight - lowerHeight};
  points.push_back(lower);
  if (upperHeight == lowerHeight) {
    points.push_back(upper);
    return;
  }
  if (lowerHeight < 0 && upperHeight > 0) {
    const ProfilePoint waist = sampler.at(0);
    sampler.stretch(lowerHeight, lower, 0, waist);
    sampler.stretch(0, waist, upperHeight, upper);
  } else {
    sampler.stretch(lowerHeight, lower, upperHeight, upper);
  }
}

}  // namespace

std::vector<ProfilePoint> profilePoints(double aValue, double bValue, double lowerHeight,
                                        double lowerRadius, double upperHeight, double upperRadius,
                                        const ViewFrame& frame, double sagittaLimit) {
  std::vector<ProfilePoint> points;
  Sampler<HyperbolaRadius> sampler{
      {aValue, std::fabs(bValue)}, lowerHeight, frame, sagittaLimit / 2, points};
  sampleProfile(sampler, lowerHeight, lowerRadius, upperHeight, upperRadius);
  return points;
}

std::vector<ProfilePoint> innerProfilePoints(double uValue, double vValue, double lowerHeight,
                                             double lowerRadius, double upperHeight,
                                             double upperRadius, const ViewFrame& frame,
                                             double sagittaLimit) {
  std::vector<ProfilePoint> points;
  Sampler<SquareRadius> sampler{{uValue, vValue}, lowerHeight, frame, sagittaLimit / 2, points};
  sampleProfile(sampler, lowerHeight, lowerRadius, upperHeight, upperRadius);
  return points;
}
