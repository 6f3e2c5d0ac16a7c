// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// A search's progress as a test sees it: every iteration the search reports,
// in order.
#pragma once

#include <vector>

#include "geometry/search/seek_progress.h"

class SeekReports final : public SeekProgress {
 public:
  struct Report {
    SeekTarget target;
    double wish;
    double achieved;
  };

  void iterationMade(SeekTarget target, double wish, double achieved) override {
    made.push_back({target, wish, achieved});
  }

  // The measure each report showed, in order.
  std::vector<double> shown() const {
    std::vector<double> values;
    values.reserve(made.size());
    for (const Report& report : made) values.push_back(report.achieved);
    return values;
  }

  std::vector<Report> made;
};
