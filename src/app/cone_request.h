// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ConeRequest: everything the command line sets for one run.
//
// parseCommandLine fills it switch by switch over the defaults of its records,
// and finishRequest runs the checks that need several values; after that it is complete
// and valid. The run hands its parts down: the shape and the wish to the
// geometry, the style to the declaration writer, the shape and the wish to the
// statistics. The output file stays here, with the run.
#pragma once

#include <string>
#include <vector>

#include "files/output_file.h"
#include "geometry/cone_shape.h"
#include "geometry/cone_wish.h"
#include "output/declaration_style.h"

struct ConeRequest {
  ConeShape shape;            // the radii, A, B and C
  ConeWish wish;              // /L or /T
  double wallThickness = 0;   // /S: the piece is hollow, with a wall this thick
  double floorThickness = 0;  // /F: a floor this thick closes the hollow piece's lower end
  DeclarationStyle style;     // /N, /PB, /P3, /C, /NS, /NB, /W, /D

  OutputFile outputFile;   // the file named by /O, proven openable when /O is read
  OutputFile pictureFile;  // the side view named by /V, proven openable when /V is read

  bool radius1Given = false;
  bool radius2Given = false;
  bool aGiven = false;
  bool bGiven = false;
  bool outputGiven = false;
  bool pictureGiven = false;
  bool nameGiven = false;
  bool rodCountGiven = false;
  bool rodDiameterGiven = false;
  bool wallGiven = false;
  bool floorGiven = false;

  // Readings of the command line that may not be what the user meant, one
  // line each, in argument order; the run writes them to the error stream.
  std::vector<std::string> notes;
};
