// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ViewFrame: where the side view puts the scene's cut through the axis on the
// page, and which direction it compresses.
//
// Scene x is the distance from the axis (both signs), scene y the height with
// the lower end at 0. Both are scaled by their factor (one of them is 1, the
// other below 1 when the piece is more than 20 times longer than wide or
// wider than long), then uniformly onto the page, y up:
//   page x = xScale * x + xOffset,   page y = yScale * y + yOffset.
#pragma once

// The sizes that decide the frame, all in scene units.
struct PieceExtent {
  double largestRadius = 0;  // the larger end radius, by magnitude
  double length = 0;         // distance between the end planes
  double waistHeight = 0;    // scene height of the waist, below 0 or above length when outside
  double waistRadius = 0;    // A
  double boundRadius = 0;    // the bounding sphere, centred at half the length
  bool showBounds = false;   // the declaration has a bounding sphere
};

struct ViewFrame {
  double widthCompression = 1;      // scene x is multiplied by this before the uniform scale
  double heightCompression = 1;     // scene y likewise
  double xScale = 1, xOffset = 0;   // page x of a scene x
  double yScale = -1, yOffset = 0;  // page y of a scene y (negative scale: y up)
  // The framed part of the scene, in scene units.
  double left = 0, right = 0, bottom = 0, top = 0;
  // The frame's box on the page, and the whole page.
  double boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
  double pageWidth = 0, pageHeight = 0;
  bool waistInFrame = false;   // the waist lies close enough to be drawn to scale
  bool sphereInFrame = false;  // the bounding sphere fits the frame and is drawn
};

// Returns the frame for a piece: the compression its proportions call for,
// the framed region (the piece, the waist and the sphere when they lie
// close enough), and the page layout around it with room for the labels.
// Requires largestRadius > 0 and finite, non-negative sizes.
ViewFrame frameSideView(const PieceExtent& piece);

inline double pageX(const ViewFrame& frame, double x) { return frame.xScale * x + frame.xOffset; }
inline double pageY(const ViewFrame& frame, double y) { return frame.yScale * y + frame.yOffset; }
