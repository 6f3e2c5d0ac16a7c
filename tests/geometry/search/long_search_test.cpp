// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Requests whose radii agree to 15 or 16 digits and whose wanted length is a
// whole multiple of the spacing of the end heights: the step-by-step search
// meets each exactly after hundreds of thousands to tens of millions of
// iterations, nearly all of which the fast search must judge one by one. The
// step-by-step reference runs here too, which takes seconds.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "geometry/search/seek_shape.h"

namespace {

struct LongRequest {
  const char* name;
  double radius1, radius2, wantedLength;
  std::uint64_t iterations;  // of the step-by-step search
};

// Names the request in the test's output.
void PrintTo(const LongRequest& request, std::ostream* out) { *out << request.name; }

class LongSearchTest : public testing::TestWithParam<LongRequest> {};

TEST_P(LongSearchTest, SameAsStepwise) {
  const LongRequest& c = GetParam();
  ConeShape shape;
  shape.radius1 = c.radius1;
  shape.radius2 = c.radius2;
  ConeWish wish;
  wish.lengthGiven = true;
  wish.wantedLength = c.wantedLength;
  const SeekResult stepwise = seekStepwise(SeekTarget::length, shape, wish, nullptr);
  ASSERT_EQ(stepwise.iterations, c.iterations);
  ASSERT_EQ(stepwise.end, SeekEnd::wishMet);
  const SeekResult fast = seekShape(SeekTarget::length, shape, wish, nullptr);
  EXPECT_EQ(fast.end, stepwise.end);
  EXPECT_EQ(fast.iterations, stepwise.iterations);
  EXPECT_EQ(fast.bValue, stepwise.bValue);
  EXPECT_EQ(std::memcmp(&fast.geometry, &stepwise.geometry, sizeof(ConeGeometry)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    NearlyEqualRadii, LongSearchTest,
    testing::Values(LongRequest{"R25_18881171588709", 25.18881171588709, 25.1888117158871,
                                0.000000003725290298461914, 333294},
                    LongRequest{"Rminus2_25195869251024", -2.25195869251024, -2.251958692510238,
                                0.0000000011641532182693481, 509977},
                    LongRequest{"R3_09038486959901", 3.09038486959901, 3.09038486959898,
                                0.000000041443854570388794, 1303646},
                    LongRequest{"R1_057363219999939", 1.057363219999939, 1.057363219999935,
                                0.00000006239861249923706, 5052342},
                    LongRequest{"R5_02196820037286", 5.02196820037286, 5.02196820037278,
                                0.000000908970832824707, 11020256},
                    LongRequest{"R3_774107968546404", 3.774107968546404, 3.774107968546396,
                                0.00000019371509552001953, 21144266}),
    [](const testing::TestParamInfo<LongRequest>& row) { return std::string(row.param.name); });

}  // namespace
