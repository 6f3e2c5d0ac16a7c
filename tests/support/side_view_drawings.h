// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Every side view case drawn, with the profile it must follow and its outline
// read back from the document: the common ground of the tests that check the
// drawings, as a GoogleTest fixture.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "support/side_view_cases.h"

struct SideViewDrawing {
  SideViewCase row;
  DrawnSideView drawn;
  ExpectedProfile profile;
  DrawnOutline outline;
};

// Draws every case before each test. A case whose outline cannot be read
// fails the test, named, before its body runs.
class SideViewDrawingTest : public testing::Test {
 protected:
  void SetUp() override;

  std::vector<SideViewDrawing> drawings_;
};
