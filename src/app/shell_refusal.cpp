// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The four refusals of a wall, each with its own message format; the one
// whose limit is a thickness states it.
#include "app/shell_refusal.h"

#include "app/run_error.h"
#include "output/written_volume.h"
#include "report/significant_decimals.h"

ShellGeometry settleShell(const ConeShape& shape, const ConeGeometry& geometry,
                          double wallThickness) {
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
  // The volume reported is that of the piece as the declaration writes it.
  ShellGeometry shell = outcome.shell;
  shell.materialVolume = writtenMaterialVolume(shape, geometry, shell);
  return shell;
}
