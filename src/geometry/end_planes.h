// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Where a piece's two end planes lie against its waist: whether the waist
// lies between them, and which of them lies nearer it. The wall of a hollow
// piece is judged at these places.
#pragma once

#include "geometry/cone_geometry.h"

// True when the end heights' signs differ: the waist plane lies between the
// end planes. An end at the waist counts as either, the waist and that end
// being one height.
bool waistBetweenEnds(const ConeGeometry& geometry);

// True when the first end's plane lies nearer the waist than the second's;
// false for the second, and for two planes at one distance.
bool firstEndNearer(const ConeGeometry& geometry);
