// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The requests the search tests start from: a shape from its radii, A and B,
// and the wish of one search.
#pragma once

#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "geometry/search/seek_measure.h"

// The shape with these radii, A and B (A and B as their switches default).
ConeShape shapeOf(double radius1, double radius2, double aValue = 1, double bValue = 1);

// The wish of the search of `target`: /L`value` or /T`value`.
ConeWish wishOf(SeekTarget target, double value);
