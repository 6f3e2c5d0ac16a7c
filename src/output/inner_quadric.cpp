// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner quadric's text. A number times 10^k is written by printing the
// stored double with 15 + k decimals and moving the point k places: the text
// is the double's exact decimal times 10^k, rounded to 15 decimals, with no
// rounding of a product between. Rounding to 15 decimals errs by at most
// 5 * 10^-16, which is 5 * 10^-16 / 10^k in u and in v; at height y the
// squared radius u + v y^2 then errs by at most 5 * 10^-16 (1 + y^2) / 10^k,
// and a squared radius r^2 that errs by e < r^2 / 4 gives a radius within
// e / r of r. So the text carries the inner radius to within 10^-10 of the
// piece's size, and to within 10^-4 of the thinnest wall, which is at least
// 10^-12 of that size.
#include "output/inner_quadric.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arith/extended.h"
#include "output/quadric_body.h"

namespace {

constexpr double decimalError = 5e-16;
// The inner radius read back from the text lies within this part of the
// piece's size, and within this part of the wall's least thickness, of the
// reported one.
constexpr double readBackShare = 1e-10;
constexpr double readBackWallShare = 1e-4;
// No accepted request comes near it; it keeps the search finite whatever
// reaches it.
constexpr int largestScalePower = 400;

// `value` in fixed notation with `decimals` decimals (at most 15 plus the
// largest scale power); a double has at most 309 integer digits.
std::string fixedText(double value, int decimals) {
  char text[309 + 2 + 15 + largestScalePower + 1];
  std::snprintf(text, sizeof text, "%.*lf", std::clamp(decimals, 0, 15 + largestScalePower), value);
  return text;
}

// `magnitude` times 10^power, rounded to 15 decimals, as written.
CoefficientText shiftedText(double magnitude, int power) {
  const std::string text = fixedText(magnitude, 15 + power);
  const std::size_t point = text.find('.');
  const auto shift = static_cast<std::size_t>(power);
  CoefficientText split;
  split.integerDigits = text.substr(0, point) + text.substr(point + 1, shift);
  const std::size_t firstDigit = split.integerDigits.find_first_not_of('0');
  split.integerDigits =
      firstDigit == std::string::npos ? std::string("0") : split.integerDigits.substr(firstDigit);
  const std::string decimals = text.substr(point + 1 + shift);
  const std::size_t lastNonZero = decimals.find_last_not_of('0');
  if (lastNonZero != std::string::npos) split.fractionDigits = decimals.substr(0, lastNonZero + 1);
  return split;
}

const char* shownFraction(const CoefficientText& text) {
  return text.fractionDigits.empty() ? "0" : text.fractionDigits.c_str();
}

}  // namespace

int innerScalePower(const ConeShape& shape, const ConeGeometry& geometry,
                    const ShellGeometry& shell) {
  const double farthest = std::max(std::fabs(geometry.endHeight1), std::fabs(geometry.endHeight2));
  const Extended error = Extended(decimalError) * (Extended(1.0) + Extended(farthest) * farthest);
  const Extended radius = shell.leastInnerRadius;
  const Extended sizeShare = Extended(readBackShare) * pieceSize(shape, geometry);
  const Extended wallShare = Extended(readBackWallShare) * shell.leastThickness;
  const Extended share = (sizeShare < wallShare ? sizeShare : wallShare) * radius;
  const Extended quarterSquare = radius * radius / 4.0;
  const Extended bound = share < quarterSquare ? share : quarterSquare;
  Extended power = 1.0;
  int scalePower = 0;
  while (error > power * bound && scalePower < largestScalePower) {
    power = power * 10.0;
    ++scalePower;
  }
  return scalePower;
}

InnerQuadricText innerQuadricText(const ConeShape& shape, const ConeGeometry& geometry,
                                  const ShellGeometry& shell) {
  InnerQuadricText text;
  text.scalePower = innerScalePower(shape, geometry, shell);
  // 10^scalePower: a one and scalePower zeros.
  text.square.integerDigits.assign(static_cast<std::size_t>(text.scalePower) + 1, '0');
  text.square.integerDigits.front() = '1';
  text.height = shiftedText(shell.vValue, text.scalePower);
  text.constant = shiftedText(std::fabs(shell.uValue), text.scalePower);
  text.constantNegative = shell.uValue > 0;
  return text;
}

void writeInnerQuadric(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                       const ConeGeometry& geometry, const ShellGeometry& shell) {
  const InnerQuadricText text = innerQuadricText(shape, geometry, shell);
  const bool beta = style.betaSyntax;
  // The keyword line and the closing line of either syntax, one level deeper
  // than the intersection.
  std::fputs(beta ? "         quadric\n" : "         quadric {\n", out);
  writeQuadricRows(out, "   ", text.square, text.height, text.square, style.version3Syntax);
  std::fprintf(out, "            %s%s.%s\n", text.constantNegative ? "-" : "",
               text.constant.integerDigits.c_str(), shownFraction(text.constant));
  // Inverted, the quadric keeps the material outside the inner surface.
  std::fputs("            inverse\n", out);
  std::fputs(beta ? "         end_quadric\n" : "         }\n", out);
}
