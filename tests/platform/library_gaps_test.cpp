// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The stand-ins for what emscripten's C and C++ libraries lack, held here to
// the standard library's own: bitCopy to std::bit_cast, ThreadJoinedAtEnd to
// std::jthread's joining, randomBytes to getrandom's contract. (The shortest
// text of a double has shortest_double_test.cpp.)
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "platform/bit_copy.h"
#include "platform/joining_thread.h"
#include "platform/random_bytes.h"

namespace {

TEST(LibraryGapsTest, BitCopyGivesStdBitCast) {
  static_assert(bitCopy<std::uint64_t>(1.0) == std::bit_cast<std::uint64_t>(1.0));
  static_assert(bitCopy<double>(std::uint64_t{0x7ff0000000000000}) ==
                std::bit_cast<double>(std::uint64_t{0x7ff0000000000000}));
  std::mt19937_64 random(29);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    const double value = std::bit_cast<double>(bits);
    ASSERT_EQ(bitCopy<std::uint64_t>(value), bits);
    ASSERT_EQ(bitCopy<std::uint64_t>(bitCopy<double>(bits)), bits);
  }
}

TEST(LibraryGapsTest, ThreadJoinedAtEndRunsItsWorkAndJoinsAtTheEnd) {
  // Each helper writes its own slot, so that nothing but the join orders the
  // writes before the reads.
  std::vector<int> sums(4, 0);
  {
    std::vector<ThreadJoinedAtEnd> helpers;
    for (std::size_t i = 0; i < sums.size(); ++i) {
      helpers.emplace_back([&sums, i] {
        for (int k = 1; k <= 1000; ++k) sums[i] += k;
      });
    }
  }  // every helper is joined here, the moved ones too
  EXPECT_EQ(sums, std::vector<int>(4, 500500));

  int first = 0;
  int second = 0;
  {
    ThreadJoinedAtEnd one([&first] { first = 1; });
    ThreadJoinedAtEnd other([&second] { second = 2; });
    other = std::move(one);  // joins other's own thread, takes one's
    EXPECT_EQ(second, 2);
  }
  EXPECT_EQ(first, 1);
}

TEST(LibraryGapsTest, RandomBytesFillsWhatIsAskedLikeGetrandom) {
  EXPECT_EQ(randomBytes(nullptr, 0), 0);
  // More than one piece of the source (256 bytes): every byte is written.
  std::vector<unsigned char> bytes(1000, 0);
  std::vector<unsigned char> again(1000, 0);
  ASSERT_EQ(randomBytes(bytes.data(), bytes.size()), 1000);
  ASSERT_EQ(randomBytes(again.data(), again.size()), 1000);
  EXPECT_NE(bytes, again);
  const std::set<unsigned char> seen(bytes.begin() + 768, bytes.end());
  EXPECT_GT(seen.size(), 100u) << "the last piece was not filled";
}

}  // namespace
