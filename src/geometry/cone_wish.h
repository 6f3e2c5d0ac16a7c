// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// ConeWish: what a search for B is to meet, a wanted length or a wanted
// tangent angle at the first end, each with the flag that says it was asked for.
//
// Without a wanted length, the run copies the evaluated length into
// wantedLength, which is the length the statistics report.
#pragma once

struct ConeWish {
  double wantedLength = 0;  // /L; without /L the run copies the evaluated length here
  bool lengthGiven = false;
  double wantedTheta = 0;  // /T, in degrees
  bool thetaGiven = false;
};
