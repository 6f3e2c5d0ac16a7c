// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The side view's frame: compression, framed region and page layout.
#include "picture/view_frame.h"

#include <algorithm>
#include <cmath>

namespace {

// Proportions beyond which the longer direction is compressed.
constexpr double compressionThreshold = 20;
// After compression, the longer side is at most this many times the shorter.
constexpr double compressedProportion = 2;

// The largest frame side on the page, and the margins that hold the
// dimension line (left), the end and waist labels (right) and the caption.
constexpr double boxSide = 520;
constexpr double marginLeft = 140;
constexpr double marginRight = 300;
constexpr double marginTop = 24;
constexpr double marginBottom = 84;
constexpr double smallestPageWidth = 640;

// The largest of 1, 2 and 5 times a power of ten that does not exceed
// `value`, so that the compression reads as a round factor.
double roundFactorBelow(double value) {
  double power = std::pow(10.0, std::floor(std::log10(value)));
  // log10 may round across a power of ten either way.
  if (power > value) power /= 10;
  if (power * 10 <= value) power *= 10;
  for (double step : {5.0, 2.0, 1.0}) {
    if (step * power <= value) return step * power;
  }
  return power / 2;
}

}  // namespace

ViewFrame frameSideView(const PieceExtent& piece) {
  ViewFrame frame;
  const double diameter = 2 * piece.largestRadius;
  if (piece.length > compressionThreshold * diameter) {
    frame.heightFactor = roundFactorBelow(compressedProportion * diameter / piece.length);
  } else if (piece.length > 0 && diameter > compressionThreshold * piece.length) {
    frame.widthFactor = roundFactorBelow(compressedProportion * piece.length / diameter);
  }
  const double kx = frame.widthFactor;
  const double ky = frame.heightFactor;

  // The framed region in compressed units: first the piece itself.
  double left = -piece.largestRadius * kx;
  double right = piece.largestRadius * kx;
  double bottom = 0;
  double top = piece.length * ky;
  const double size = std::max(right - left, top - bottom);

  // The waist is drawn to scale when it lies within a little more than half
  // the piece's size; farther away it is only pointed at.
  const double waist = piece.waistHeight * ky;
  const double waistDistance = std::max({0.0, bottom - waist, waist - top});
  frame.waistInFrame = waistDistance <= 0.6 * size;
  if (frame.waistInFrame) {
    bottom = std::min(bottom, waist);
    top = std::max(top, waist);
  }

  // The sphere is drawn when it does not dwarf the piece: its 0.1 margin makes
  // it far larger than a tiny piece, and compression stretches it far wider
  // (or taller) than the compressed piece.
  const double sphereWidth = 2 * piece.boundRadius * kx;
  const double sphereHeight = 2 * piece.boundRadius * ky;
  frame.sphereInFrame =
      piece.showBounds && sphereWidth <= 1.6 * size && sphereHeight <= 1.6 * size;
  if (frame.sphereInFrame) {
    const double centre = piece.length / 2 * ky;
    left = std::min(left, -sphereWidth / 2);
    right = std::max(right, sphereWidth / 2);
    bottom = std::min(bottom, centre - sphereHeight / 2);
    top = std::max(top, centre + sphereHeight / 2);
  }

  // No sliver: the frame is at least half as wide as tall and a third as tall
  // as wide, so the labels and the dimension line have room.
  if (right - left < 0.5 * (top - bottom)) {
    const double half = 0.25 * (top - bottom);
    left = std::min(left, -half);
    right = std::max(right, half);
  }
  if (top - bottom < (right - left) / 3) {
    const double middle = (top + bottom) / 2;
    const double half = (right - left) / 6;
    bottom = std::min(bottom, middle - half);
    top = std::max(top, middle + half);
  }
  const double padding = 0.08 * std::max(right - left, top - bottom);
  left -= padding;
  right += padding;
  bottom -= padding;
  top += padding;

  const double scale = std::min(boxSide / (right - left), boxSide / (top - bottom));
  frame.boxLeft = marginLeft;
  frame.boxTop = marginTop;
  frame.boxWidth = (right - left) * scale;
  frame.boxHeight = (top - bottom) * scale;
  frame.pageWidth = std::ceil(std::max(marginLeft + frame.boxWidth + marginRight, smallestPageWidth));
  frame.pageHeight = std::ceil(marginTop + frame.boxHeight + marginBottom);

  frame.xScale = scale * kx;
  frame.xOffset = marginLeft - left * scale;
  frame.yScale = -scale * ky;
  frame.yOffset = marginTop + top * scale;
  frame.left = left / kx;
  frame.right = right / kx;
  frame.bottom = bottom / ky;
  frame.top = top / ky;
  return frame;
}
