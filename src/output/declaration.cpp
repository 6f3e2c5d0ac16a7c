// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The declaration writer. The brace syntax opens a block with " {" and closes
// it with "}"; the end-keyword syntax opens it with the bare keyword and closes
// it with the block's own end keyword. The 3.x scene language is the brace
// syntax with commas between vector components and between the items of the
// quadric, the planes and the sphere, as its parser requires. The quadric stands inside the
// intersection (one level deeper) or is followed by a clipped_by block. The
// planes, the translation and the sphere are written with 15 decimals, or
// with those of 17 significant digits where 15 would not carry the piece
// (placement_decimals.h).
#include "output/declaration.h"

#include "arith/extended.h"
#include "geometry/rulings.h"
#include "output/inner_quadric.h"
#include "output/lattice_body.h"
#include "output/placement_decimals.h"
#include "output/quadric_body.h"
#include "report/statistics.h"

namespace {

// Writes the closing line of a block: `braceText` or `endKeywordText`.
void writeClosingLine(std::FILE* out, bool betaSyntax, const char* braceText,
                      const char* endKeywordText) {
  std::fputs(betaSyntax ? endKeywordText : braceText, out);
}

// The plane lines of one syntax. The plane at the first end, when that end
// is the higher, has two blanks before its height; at the second end, one.
struct PlaneFormats {
  const char* upperAtFirstEnd;
  const char* upperAtSecondEnd;
  const char* lower;
};

constexpr PlaneFormats bracePlanes = {
    "         plane { <0.0 1.0 0.0>  %10.*lf }\n",
    "         plane { <0.0 1.0 0.0> %10.*lf }\n",
    "         plane { <0.0 1.0 0.0> %10.*lf inverse }\n",
};
constexpr PlaneFormats endKeywordPlanes = {
    "         plane <0.0 1.0 0.0>  %10.*lf end_plane\n",
    "         plane <0.0 1.0 0.0> %10.*lf end_plane\n",
    "         plane <0.0 1.0 0.0> %10.*lf inverse end_plane\n",
};
// The 3.x scene language wants commas inside the vector and before the
// distance; both planes have one blank there.
constexpr PlaneFormats version3Planes = {
    "         plane { <0.0, 1.0, 0.0>, %10.*lf }\n",
    "         plane { <0.0, 1.0, 0.0>, %10.*lf }\n",
    "         plane { <0.0, 1.0, 0.0>, %10.*lf inverse }\n",
};

// The formats of the translation and of the bounding sphere's centre and
// radius, which in the 3.x scene language take commas.
struct PlacementFormats {
  const PlaneFormats& planes;
  const char* translation;
  const char* sphere;
};

constexpr PlacementFormats classicPlacement(bool betaSyntax) {
  return {betaSyntax ? endKeywordPlanes : bracePlanes, "      translate <0.0 %10.*lf 0.0>\n",
          "            <0 %10.*lf 0> %10.*lf\n"};
}
constexpr PlacementFormats version3Placement = {version3Planes,
                                                "      translate <0.0, %10.*lf, 0.0>\n",
                                                "            <0, %10.*lf, 0>, %10.*lf\n"};

// The two planes that keep the slice between the end heights: the plain one at
// the higher end first, the inverse one at the lower end second. Nothing when
// the heights are equal.
void writePlanes(std::FILE* out, const PlaneFormats& formats, const ConeGeometry& geometry,
                 const PlacementDecimals& decimals) {
  const bool firstHigher = geometry.endHeight1 > geometry.endHeight2;
  if (!firstHigher && !(geometry.endHeight2 > geometry.endHeight1)) return;
  std::fprintf(out, firstHigher ? formats.upperAtFirstEnd : formats.upperAtSecondEnd,
               decimals.upperPlane, firstHigher ? geometry.endHeight1 : geometry.endHeight2);
  std::fprintf(out, formats.lower, decimals.lowerPlane,
               firstHigher ? geometry.endHeight2 : geometry.endHeight1);
}

// Moves the lower end to height 0. Nothing when the heights are equal. The
// number is the lower plane's, negated, with its decimals.
void writeTranslation(std::FILE* out, const char* format, const ConeGeometry& geometry,
                      const PlacementDecimals& decimals) {
  double lowerHeight = 0;
  if (geometry.endHeight1 > geometry.endHeight2) {
    lowerHeight = geometry.endHeight2;
  } else if (geometry.endHeight2 > geometry.endHeight1) {
    lowerHeight = geometry.endHeight1;
  } else {
    return;
  }
  std::fprintf(out, format, decimals.lowerPlane, roundToDouble(Extended(lowerHeight) * -1.0));
}

// The bounding sphere of `radius`, centred on the axis halfway up the
// translated object.
void writeBounds(std::FILE* out, bool betaSyntax, const char* sphereFormat,
                 const ConeGeometry& geometry, double radius, const PlacementDecimals& decimals) {
  writeKeywordLine(out, betaSyntax, "      bounded_by");
  writeKeywordLine(out, betaSyntax, "         sphere");
  std::fprintf(out, sphereFormat, decimals.sphereCentre,
               roundToDouble(Extended(geometry.coneLength) / 2.0), decimals.sphereRadius, radius);
  writeClosingLine(out, betaSyntax, "         }\n", "         end_sphere\n");
  writeClosingLine(out, betaSyntax, "      }\n", "      end_bound\n");
}

// The lattice in place of the solid, in the 3.x scene language: the same
// object, comments, translation and bounding sphere (grown by the rods'
// radius) around the union of the rods.
void writeLatticeDeclaration(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                             const ConeWish& wish, const ConeGeometry& geometry, int statWidth) {
  std::fprintf(out, "#declare %s =\n", style.objectName.c_str());
  writeKeywordLine(out, false, "   object");
  if (!style.noStats) writeStatsComments(out, shape, wish, geometry, statWidth, style.lattice);
  writeLatticeBody(out, shape, geometry, style.lattice, !style.noBounds);
  const double boundRadius = boundRadiusOf(geometry, style.lattice);
  const PlacementDecimals decimals = placementDecimals(shape, geometry, boundRadius);
  writeTranslation(out, version3Placement.translation, geometry, decimals);
  if (!style.noBounds) {
    writeBounds(out, false, version3Placement.sphere, geometry, boundRadius, decimals);
  }
  std::fputs("   }\n", out);
}

}  // namespace

void writeKeywordLine(std::FILE* out, bool betaSyntax, const char* text) {
  std::fputs(text, out);
  if (!betaSyntax) std::fputs(" {", out);
  std::fputs("\n", out);
}

void writeDeclaration(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                      const ConeWish& wish, const ConeGeometry& geometry, int statWidth,
                      const ShellGeometry* shell) {
  if (isLattice(style.lattice)) {
    writeLatticeDeclaration(out, style, shape, wish, geometry, statWidth);
    return;
  }
  const bool beta = style.betaSyntax;
  const bool clipped = style.useClippedBy;
  // A shell's two quadrics stand in an intersection also when clipped_by cuts.
  const bool quadricsNested = !clipped || shell != nullptr;
  const char* nestingIndent = quadricsNested ? "   " : "";
  const PlacementFormats placement =
      style.version3Syntax ? version3Placement : classicPlacement(beta);
  const PlacementDecimals decimals = placementDecimals(shape, geometry, geometry.boundRadius);

  // The name is data, never a format.
  std::fprintf(out, "#declare %s =\n", style.objectName.c_str());
  writeKeywordLine(out, beta, "   object");
  if (!style.noStats) writeStatsComments(out, shape, wish, geometry, statWidth, {}, shell);
  if (quadricsNested) writeKeywordLine(out, beta, "      intersection");

  std::fputs(nestingIndent, out);
  writeKeywordLine(out, beta, "      quadric");
  writeQuadricBody(out, !quadricsNested, scaleQuadric(shape, geometry, shell),
                   style.version3Syntax);
  std::fputs(nestingIndent, out);
  writeClosingLine(out, beta, "      }\n", "      end_quadric\n");
  if (shell != nullptr) {
    writeInnerQuadric(out, style, shape, geometry, *shell, placement.planes.lower);
  }
  if (clipped && shell != nullptr)
    writeClosingLine(out, beta, "      }\n", "      end_intersection\n");

  if (clipped) writeKeywordLine(out, beta, "      clipped_by");
  writePlanes(out, placement.planes, geometry, decimals);
  if (clipped) {
    writeClosingLine(out, beta, "      }\n", "      end_clip\n");
  } else {
    writeClosingLine(out, beta, "      }\n", "      end_intersection\n");
  }

  writeTranslation(out, placement.translation, geometry, decimals);
  if (!style.noBounds) {
    writeBounds(out, beta, placement.sphere, geometry, geometry.boundRadius, decimals);
  }
  writeClosingLine(out, beta, "   }\n", "   end_object\n");
}
