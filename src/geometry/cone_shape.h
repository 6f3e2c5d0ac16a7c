// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ConeShape: the parameters that fix one hypercone: its two signed end radii
// and the hyperboloid's A and B values. Its C value, the z semi-axis, always
// equals A, so it is not kept apart.
//
// The command line sets them, with A and B defaulting to 1; the searches
// replace bValue with the B they find. Every evaluation reads them only.
#pragma once

struct ConeShape {
  double radius1 = 0;  // signed radius of the first end; the sign picks the side of the waist
  double radius2 = 0;  // signed radius of the second end
  double aValue = 1;   // A, the waist radius; default 1
  double bValue = 1;   // B; default 1, replaced by the searches
};
