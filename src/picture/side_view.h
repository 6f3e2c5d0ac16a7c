// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The side view: an SVG 1.1 drawing of the hypercone cut through its axis, in
// the frame the declaration gives it (the lower end at height 0).
//
// It shows both branches of the profile hyperbola between the end planes,
// the end planes labelled with their radius and tangent angle, the waist, the
// asymptotes, the axis, the bounding sphere, the length as a dimension line
// and a caption with A, B, the asymptote angle and the object name.
#pragma once

#include <string>

#include "geometry/cone_geometry.h"
#include "geometry/cone_shape.h"
#include "geometry/lattice.h"
#include "geometry/shell_geometry.h"

// Returns the whole SVG document for the piece of `shape` (after a search,
// with the B it found) whose evaluation is `geometry`. `objectName` goes into
// the caption; the bounding sphere is drawn only `withBounds`, as the
// declaration has it. For a lattice the rods are drawn over the outline, seen
// from the front, and the sphere is the lattice's. REQUIRES: `geometry` is
// the evaluation of `shape`.
//
// The outline is the group with id "outline": its paths hold scene
// coordinates times the powers of ten its attribute data-scene-scale states
// ("1e0 1e0" for x and y as they are; see outline_scale.h), and the group's
// transform alone maps them to the page (y up, compressed in one direction
// when the piece is more than 20 times longer than wide or wider than long,
// which the picture then states).
//
// With a `shell` (/S) the cut shows the wall: the inner outline (the group
// with id "inner-outline", in the same coordinates and scale), the wall's
// section shaded between the two outlines, and its thickness labelled; with
// a floor, the inner outline begins at the floor's top, the section is shaded
// across the axis below it, and the group with id "floor" draws the top
// (its first line) and a marker of the floor's thickness, labelled.
// REQUIRES: no `shell` with a lattice.
std::string drawSideView(const ConeShape& shape, const ConeGeometry& geometry,
                         const std::string& objectName, bool withBounds,
                         const Lattice& lattice = {}, const ShellGeometry* shell = nullptr);
