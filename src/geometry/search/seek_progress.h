// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// SeekProgress: how a search shows that it is working. The search tells it
// about iterations it makes; the app shows each as the progress line.
#pragma once

#include "geometry/search/seek_measure.h"

class SeekProgress {
 public:
  // An iteration of the search of `target` for `wish` is made; `achieved` is
  // the measure as it stood before the iteration's evaluation (0 before the
  // first).
  virtual void iterationMade(SeekTarget target, double wish, double achieved) = 0;

 protected:
  ~SeekProgress() = default;
};
