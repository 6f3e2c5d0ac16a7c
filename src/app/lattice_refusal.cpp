// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The refusal of rods too short for the ray tracer. Both lengths are printed
// with significant digits: fixed decimals would show a short rod as 0.
#include "app/lattice_refusal.h"

#include "app/run_error.h"
#include "output/lattice_body.h"

void refuseUnreadableLattice(const ConeShape& shape, const ConeGeometry& geometry,
                             const Lattice& lattice) {
  if (!isLattice(lattice)) return;
  const double shortest = shortestWrittenRod(shape, geometry, lattice);
  if (shortest >= shortestReadableRod) return;
  reportError(
      "%s lattice rods must be at least %g long for the ray tracer to read them; the "
      "shortest here would be %g\n",
      errorPrefix, shortestReadableRod, shortest);
}
