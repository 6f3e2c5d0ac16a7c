// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
#include "support/cone_builders.h"

// Fills a shape's four inputs, or one goal of a wish, and leaves other fields as their types
// default them; a target other than length counts as theta.
ConeShape shapeOf(double radius1, double radius2, double aValue, double bValue) {
  ConeShape shape;
  shape.radius1 = radius1;
  shape.radius2 = radius2;
  shape.aValue = aValue;
  shape.bValue = bValue;
  return shape;
}

ConeWish wishOf(SeekTarget target, double value) {
  ConeWish wish;
  if (target == SeekTarget::length) {
    wish.lengthGiven = true;
    wish.wantedLength = value;
  } else {
    wish.thetaGiven = true;
    wish.wantedTheta = value;
  }
  return wish;
}
