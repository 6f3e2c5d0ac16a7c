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

// A part of the scene in compressed units.
struct Region {
  double left, right, bottom, top;
};

// Compresses the longer direction of a piece whose proportions call for it.
void chooseCompression(const PieceExtent& piece, ViewFrame& frame) {
  const double diameter = 2 * piece.largestRadius;
  if (piece.length > compressionThreshold * diameter) {
    frame.heightCompression = roundFactorBelow(compressedProportion * diameter / piece.length);
  } else if (piece.length > 0 && diameter > compressionThreshold * piece.length) {
    frame.widthCompression = roundFactorBelow(compressedProportion * piece.length / diameter);
  }
}

// Takes in the waist when it lies within a little more than half the piece's
// size (`size`); farther away it is only pointed at.
void includeWaist(const PieceExtent& piece, double size, ViewFrame& frame, Region& region) {
  const double waist = piece.waistHeight * frame.heightCompression;
  const double waistDistance = std::max({0.0, region.bottom - waist, waist - region.top});
  frame.waistInFrame = waistDistance <= 0.6 * size;
  if (frame.waistInFrame) {
    region.bottom = std::min(region.bottom, waist);
    region.top = std::max(region.top, waist);
  }
}

// Takes in the sphere when it does not dwarf the piece: its 0.1 margin makes
// it far larger than a tiny piece, and compression stretches it far wider
// (or taller) than the compressed piece.
void includeSphere(const PieceExtent& piece, double size, ViewFrame& frame, Region& region) {
  const double kx = frame.widthCompression;
  const double ky = frame.heightCompression;
  const double sphereWidth = 2 * piece.boundRadius * kx;
  const double sphereHeight = 2 * piece.boundRadius * ky;
  frame.sphereInFrame = piece.showBounds && sphereWidth <= 1.6 * size && sphereHeight <= 1.6 * size;
  if (frame.sphereInFrame) {
    const double centre = piece.length / 2 * ky;
    region.left = std::min(region.left, -sphereWidth / 2);
    region.right = std::max(region.right, sphereWidth / 2);
    region.bottom = std::min(region.bottom, centre - sphereHeight / 2);
    region.top = std::max(region.top, centre + sphereHeight / 2);
  }
}

// The framed region: the piece, and the waist and the sphere where they lie
// close enough (which the frame records).
Region framedRegion(const PieceExtent& piece, ViewFrame& frame) {
  const double kx = frame.widthCompression;
  Region region{-piece.largestRadius * kx, piece.largestRadius * kx, 0,
                piece.length * frame.heightCompression};
  const double size = std::max(region.right - region.left, region.top - region.bottom);
  includeWaist(piece, size, frame, region);
  includeSphere(piece, size, frame, region);
  return region;
}

// No sliver: the frame is at least half as wide as tall and a third as tall
// as wide, so the labels and the dimension line have room; then a margin of
// 8% of the longer side all round.
void widenAndPad(Region& region) {
  double& left = region.left;
  double& right = region.right;
  double& bottom = region.bottom;
  double& top = region.top;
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
}

// Scales the region uniformly into the box and lays the page out around it.
void layOutPage(const Region& region, ViewFrame& frame) {
  const double kx = frame.widthCompression;
  const double ky = frame.heightCompression;
  const double width = region.right - region.left, height = region.top - region.bottom;
  const double scale = std::min(boxSide / width, boxSide / height);
  frame.boxLeft = marginLeft;
  frame.boxTop = marginTop;
  frame.boxWidth = width * scale;
  frame.boxHeight = height * scale;
  frame.pageWidth =
      std::ceil(std::max(marginLeft + frame.boxWidth + marginRight, smallestPageWidth));
  frame.pageHeight = std::ceil(marginTop + frame.boxHeight + marginBottom);

  frame.xScale = scale * kx;
  frame.xOffset = marginLeft - region.left * scale;
  frame.yScale = -scale * ky;
  frame.yOffset = marginTop + region.top * scale;
  frame.left = region.left / kx;
  frame.right = region.right / kx;
  frame.bottom = region.bottom / ky;
  frame.top = region.top / ky;
}

}  // namespace

ViewFrame frameSideView(const PieceExtent& piece) {
  ViewFrame frame;
  chooseCompression(piece, frame);
  Region region = framedRegion(piece, frame);
  widenAndPad(region);
  layOutPage(region, frame);
  return frame;
}
