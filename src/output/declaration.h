// The declaration writer: the whole text of the output file, one #declare of
// the hypercone in the brace or the end-keyword syntax, cut by an intersection
// or by clipped_by, with the optional statistics comments and bounding sphere.
#pragma once

#include <cstdio>

#include "app/cone_request.h"
#include "geometry/cone_geometry.h"

// Writes the keyword line `text`, followed by " {" in the brace syntax.
void writeKeywordLine(std::FILE* out, bool betaSyntax, const char* text);

// Writes the whole declaration to `out`. `statWidth` aligns the comment block.
void writeDeclaration(std::FILE* out, const ConeRequest& request, const ConeGeometry& geometry,
                      int statWidth);
