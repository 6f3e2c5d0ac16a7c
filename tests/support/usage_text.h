// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The usage text as the user must see it, written out literally so that the
// tests hold the tool to these bytes rather than to its own printing.
#pragma once

inline constexpr const char* usageText =
    "Creates a Persistance of Vision declaration for a cone using a sliced\n"
    "hyperboloid of one sheet.\n\n"
    "Syntax:\n"
    "Vesk /R# /R# /Ofilename [options] \n"
    "   /R#          = radius of 1st end of cone <absolute value greater than a>\n"
    "   /R#          = radius of 2nd end of cone <absolute value greater than a>\n"
    "   /Ofilename   = name of output file to write data to\n\n"
    "   Options:\n"
    "   /Nobjectname = assign object name\n"
    "   /C           = use CLIPPED_BY instead of intersections\n"
    "   /PB          = write output in PoV beta 0.5 syntax\n"
    "   /P3          = write output in PoV 3.x syntax\n"
    "   /Vfilename   = write a side view picture of the cone (SVG)\n"
    "   /W#          = write a lattice of # rods per family <3 to 1000, needs /P3>\n"
    "   /D#          = diameter of the lattice rods <default = larger radius / 50>\n"
    "   /S#          = wall thickness of a hollow cone <must be greater than 0>\n"
    "   /F#          = floor thickness at the lower end of a hollow cone <needs /S>\n"
    "   /A#          = default = 1  \n"
    "   /B#          = default = B=A=1  \n"
    "   /NS          = don't write stats to output file\n"
    "   /NB          = don't write bounding data\n"
    "   /L#          = length of cone <must be greater than 0>\n"
    "   /T#          = desired angle of tangent at first end of cone\n"
    "                  Note: /L and /T will override the /B parameter\n";
