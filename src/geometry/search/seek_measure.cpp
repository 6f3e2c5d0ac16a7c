// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The measure of a search and its quick test. Both quantities the quick test
// computes are evaluated by the very functions that evaluateShape uses, so a
// raise judged here is judged as the whole evaluation would judge it.
#include "geometry/search/seek_measure.h"

#include "geometry/search/climb_bound.h"

SeekMeasure seekMeasureOf(SeekTarget target, const ConeShape& shape, const ConeWish& wish) {
  SeekMeasure measure;
  measure.target = target;
  measure.constants = shapeConstantsOf(shape);
  if (target == SeekTarget::length) {
    measure.wish = wish.wantedLength;
    measure.largestShort = largestShortLength(measure.wish);
  } else {
    measure.wish = wish.wantedTheta;
    measure.largestShort =
        largestShortAxisIntercept(measure.wish, measure.constants.waistIntercept1);
  }
  return measure;
}

double measureAt(const SeekMeasure& measure, double bValue) {
  return measure.target == SeekTarget::length ? coneLengthAt(measure.constants, bValue)
                                              : tangentAngle1At(measure.constants, bValue);
}

bool fallsShortAt(const SeekMeasure& measure, double bValue) {
  const double quick = measure.target == SeekTarget::length
                           ? coneLengthAt(measure.constants, bValue)
                           : axisIntercept1At(measure.constants, bValue);
  return quick <= measure.largestShort;
}

Extended shortBoundOf(const SeekMeasure& measure) {
  return measure.target == SeekTarget::length
             ? lengthShortBound(measure.constants, measure.largestShort)
             : thetaShortBound(measure.constants, measure.largestShort);
}
