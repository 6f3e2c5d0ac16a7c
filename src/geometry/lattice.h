// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Lattice: the piece written as straight rods instead of a solid. /W sets the
// number of rods in each of the hyperboloid's two families of ruling lines,
// /D their diameter; no rods means the solid.
#pragma once

struct Lattice {
  int rodsPerFamily = 0;   // /W, 3 to 1000; 0 for the solid
  double rodDiameter = 0;  // /D, or 1/50 of the larger end radius's magnitude
};

inline bool isLattice(const Lattice& lattice) { return lattice.rodsPerFamily > 0; }
