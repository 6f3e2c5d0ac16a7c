// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Draws the cases in their table's order, so that a test may pick one out.
#include "support/side_view_drawings.h"

#include <optional>
#include <string>

void SideViewDrawingTest::SetUp() {
  for (const SideViewCase& row : sideViewCases()) {
    DrawnSideView drawn = drawCase(row);
    const std::optional<DrawnOutline> outline = readOutline(drawn.svg);
    ASSERT_TRUE(outline) << row.name << ": no outline to read";
    std::string disagreement;
    const ExpectedProfile profile = expectedProfile(drawn.shape, drawn.geometry, disagreement);
    ASSERT_EQ(disagreement, "") << row.name;
    drawings_.push_back({row, std::move(drawn), profile, *outline});
  }
}
