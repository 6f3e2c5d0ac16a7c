// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The refusals of a wall and of a floor, each with its own message format;
// those whose limit is a thickness state it.
#include "app/shell_refusal.h"

#include "app/run_error.h"
#include "output/written_volume.h"
#include "report/significant_decimals.h"

namespace {

// The shell's floor, placed, its top's height read from the declaration's
// planes; or the run's end.
void settleFloor(const ConeShape& shape, const ConeGeometry& geometry, double floorThickness,
                 ShellGeometry& shell) {
  const double length = geometry.coneLength;
  if (!(floorThickness < length)) {
    reportError("%s floor thickness must be less than %.*lf, the piece's length\n", errorPrefix,
                significantDecimals(length), length);
  }
  placeFloor(shell, geometry, floorThickness);
  // Planes closer than the doubles of the other surfaces can tell apart
  // would make no floor, or no cavity, that the ray tracer draws.
  const WrittenFloor written = writtenFloor(shape, geometry, shell);
  const double thinnest = thinnestWall * pieceSize(shape, geometry);
  if (!(written.aboveLowerEnd > thinnest)) {
    reportError("%s floor thickness leaves a floor thinner than 1e-12 of the piece's size\n",
                errorPrefix);
  }
  if (!(written.belowUpperEnd > thinnest)) {
    reportError("%s floor thickness leaves a cavity shallower than 1e-12 of the piece's size\n",
                errorPrefix);
  }
  shell.floorTopHeight = written.aboveLowerEnd;
}

}  // namespace

ShellGeometry settleShell(const ConeShape& shape, const ConeGeometry& geometry,
                          double wallThickness, double floorThickness) {
  const ShellOutcome outcome = evaluateShell(shape, geometry, wallThickness);
  switch (outcome.fault) {
    case ShellFault::none:
      break;
    case ShellFault::reachesAxis:
      // The limit with as many decimals as show its significant digits.
      reportError("%s wall thickness must be less than %.*lf, where it reaches the axis\n",
                  errorPrefix, significantDecimals(outcome.axisDistance), outcome.axisDistance);
    case ShellFault::innerNarrows:
      reportError("%s wall thickness gives an inner surface that narrows away from the waist\n",
                  errorPrefix);
    case ShellFault::innerCloses:
      reportError("%s wall thickness closes the inner surface between the end planes\n",
                  errorPrefix);
    case ShellFault::tooThin:
      reportError("%s wall thickness leaves a wall thinner than 1e-12 of the piece's size\n",
                  errorPrefix);
  }
  ShellGeometry shell = outcome.shell;
  if (floorThickness > 0) settleFloor(shape, geometry, floorThickness, shell);
  // The volume reported is that of the piece as the declaration writes it.
  shell.materialVolume = writtenMaterialVolume(shape, geometry, shell);
  return shell;
}
