// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner quadric's block. Its rows and constant are those of the piece's
// own quadric in the intersection layout, so both quadrics' numbers are
// judged, scaled and written alike; in a cavity they stand one level deeper.
#include "output/inner_quadric.h"

#include "output/placement_decimals.h"
#include "output/quadric_body.h"
#include "output/quadric_scale.h"

namespace {

// The cavity: inside the inner surface and above the floor's top. Inverted,
// it keeps the wall above the floor and the floor below it.
void writeCavity(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                 const ConeGeometry& geometry, const ShellGeometry& shell,
                 const char* inversePlaneFormat) {
  const bool beta = style.betaSyntax;
  std::fputs(beta ? "         intersection\n" : "         intersection {\n", out);
  std::fputs(beta ? "            quadric\n" : "            quadric {\n", out);
  writeNestedQuadricBody(out, scaleInnerQuadric(shape, geometry, shell), style.version3Syntax);
  std::fputs(beta ? "            end_quadric\n" : "            }\n", out);
  std::fputs("   ", out);
  std::fprintf(out, inversePlaneFormat, floorPlaneDecimals(shape, geometry, shell),
               shell.floorHeight);
  std::fputs("            inverse\n", out);
  std::fputs(beta ? "         end_intersection\n" : "         }\n", out);
}

}  // namespace

void writeInnerQuadric(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                       const ConeGeometry& geometry, const ShellGeometry& shell,
                       const char* inversePlaneFormat) {
  if (shell.floorThickness > 0) {
    writeCavity(out, style, shape, geometry, shell, inversePlaneFormat);
    return;
  }
  const bool beta = style.betaSyntax;
  // The keyword line and the closing line of either syntax, one level deeper
  // than the intersection.
  std::fputs(beta ? "         quadric\n" : "         quadric {\n", out);
  writeQuadricBody(out, false, scaleInnerQuadric(shape, geometry, shell), style.version3Syntax);
  // Inverted, the quadric keeps the material outside the inner surface.
  std::fputs("            inverse\n", out);
  std::fputs(beta ? "         end_quadric\n" : "         }\n", out);
}
