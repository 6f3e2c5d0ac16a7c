// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The inner quadric's block. Its rows and constant are those of the piece's
// own quadric in the intersection layout, so both quadrics' numbers are
// judged, scaled and written alike.
#include "output/inner_quadric.h"

#include "output/quadric_body.h"
#include "output/quadric_scale.h"

void writeInnerQuadric(std::FILE* out, const DeclarationStyle& style, const ConeShape& shape,
                       const ConeGeometry& geometry, const ShellGeometry& shell) {
  const bool beta = style.betaSyntax;
  // The keyword line and the closing line of either syntax, one level deeper
  // than the intersection.
  std::fputs(beta ? "         quadric\n" : "         quadric {\n", out);
  writeQuadricBody(out, false, scaleInnerQuadric(shape, geometry, shell), style.version3Syntax);
  // Inverted, the quadric keeps the material outside the inner surface.
  std::fputs("            inverse\n", out);
  std::fputs(beta ? "         end_quadric\n" : "         }\n", out);
}
