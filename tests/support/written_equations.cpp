// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The declaration read as words: every number after a quadric's or a
// plane's keyword, up to the next word that is no number, is one of its.
#include "support/written_equations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

WrittenSurfaces writtenSurfaces(const std::string& declaration) {
  std::string text = declaration;
  for (char& c : text) {
    if (c == '<' || c == '>' || c == ',' || c == '{' || c == '}') c = ' ';
  }
  std::istringstream words(text);
  std::vector<std::vector<double>> quadrics, planes;
  std::vector<double>* numbers = nullptr;
  for (std::string word; words >> word;) {
    if (word == "quadric" || word == "plane") {
      auto& list = word == "quadric" ? quadrics : planes;
      list.emplace_back();
      numbers = &list.back();
    } else if (numbers != nullptr && word.find_first_of("0123456789") != std::string::npos) {
      numbers->push_back(std::strtod(word.c_str(), nullptr));
    } else {
      numbers = nullptr;
    }
  }
  EXPECT_EQ(quadrics.size(), 2u);
  EXPECT_TRUE(planes.size() == 2 || planes.size() == 3) << planes.size() << " planes";
  if (quadrics.size() != 2 || planes.size() < 2 || planes.size() > 3) return {};
  for (const auto& quadric : quadrics) EXPECT_EQ(quadric.size(), 10u);
  for (const auto& plane : planes) EXPECT_EQ(plane.size(), 4u);
  WrittenSurfaces written;
  if (planes.size() == 3) {
    written.floor = planes.front()[3];
    planes.erase(planes.begin());
  }
  // x (x^2 + z^2) + y y^2 + constant = 0 is x (x^2 + z^2) - (-y) y^2 = -constant.
  const std::vector<double>& outer = quadrics[0];
  const std::vector<double>& inner = quadrics[1];
  written.equations = {outer[0],
                       -outer[1],
                       -outer[9],
                       inner[0],
                       -inner[1],
                       -inner[9],
                       std::min(planes[0][3], planes[1][3]),
                       std::max(planes[0][3], planes[1][3])};
  return written;
}
