// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// shortestDoubleText against the standard library's std::to_chars, byte for
// byte: the cases where a shortest printer goes wrong, then millions of
// seeded doubles of every kind.
#include "platform/shortest_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace {

// Reference text for the comparisons below. std::to_chars writes no terminating NUL, so the string
// is built from the range up to end.ptr. The longest results, such as "-2.2250738585072014e-308",
// take 24 characters, well within the buffer.
std::string standardText(double value) {
  char text[64];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end.ptr);
}

std::string replacementText(double value) {
  char text[64];
  const std::to_chars_result end = shortestDoubleText(text, text + sizeof text, value);
  // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns void.
  EXPECT_EQ(end.ec, std::errc{});
  return std::string(text, end.ptr);
}

double ofBits(std::uint64_t bits) { return std::bit_cast<double>(bits); }

// The first double whose text differs, as "value: ours / the library's".
std::string firstDifference(std::uint64_t bits, std::string& found) {
  const double value = ofBits(bits);
  const std::string ours = replacementText(value);
  const std::string theirs = standardText(value);
  // Only the first mismatch is kept; later calls leave `found` as it is, so the caller's final
  // check reports one value.
  if (found.empty() && ours != theirs) {
    char hex[32];
    // Zero-padded to all 16 hex digits, so the reported bits can be passed straight to ofBits to
    // reproduce a failure.
    std::snprintf(hex, sizeof hex, "0x%016llx", static_cast<unsigned long long>(bits));
    found = std::string(hex) + ": " + ours + " / " + theirs;
  }
  return found;
}

TEST(ShortestDoubleTest, HardCasesAsTheLibraryWritesThem) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The shorter of plain and exponent notation is expected, plain on a tie: 0.001 and 1e-03 both
  // take five characters, so plain is kept, while 0.0001 takes six against five for 1e-04.
  const struct {
    const char* name;
    double value;
    const char* text;
  } cases[] = {
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "-0"},
      {"one", 1.0, "1"},
      {"a tenth", 0.1, "0.1"},
      {"plain on a tie of lengths", 0.001, "0.001"},
      {"exponent where shorter", 0.0001, "1e-04"},
      {"a whole number on a tie", 10000.0, "10000"},
      {"a whole number in exponent notation", 100000.0, "1e+05"},
      {"every digit of a large whole number", 123456789012345680000.0, "123456789012345683968"},
      {"2^60", 1152921504606846976.0, "1152921504606846976"},
      {"exponent notation of 10^22", 1e22, "1e+22"},
      {"the smallest subnormal", 5e-324, "5e-324"},
      {"the largest subnormal", 2.225073858507201e-308, "2.225073858507201e-308"},
      {"the smallest normal", 2.2250738585072014e-308, "2.2250738585072014e-308"},
      {"the largest double", 1.7976931348623157e308, "1.7976931348623157e+308"},
      {"a power of two with its narrow gap below", 9007199254740992.0, "9007199254740992"},
      {"2^-1022 * 3", 6.675221575521604e-308, "6.675221575521604e-308"},
      {"negative", -2.5, "-2.5"},
      {"seventeen digits", 0.30000000000000004, "0.30000000000000004"},
      {"infinity", inf, "inf"},
      {"negative infinity", -inf, "-inf"},
      {"a NaN", std::nan(""), "nan"},
      {"a negative NaN", -std::nan(""), "-nan"},
  };
  for (const auto& c : cases) {
    // The literal pins the notation independently; the next check confirms that the library agrees
    // with the literal.
    EXPECT_EQ(replacementText(c.value), c.text) << c.name;
    EXPECT_EQ(replacementText(c.value), standardText(c.value)) << c.name;
  }
}

TEST(ShortestDoubleTest, EveryPowerOfTwoAndItsNeighboursAsTheLibraryWritesThem) {
  std::string found;
  // Stops before 0x7ff, the exponent field of infinities and NaNs.
  for (std::uint64_t biased = 0; biased < 0x7ff; ++biased) {
    const std::uint64_t power = biased << 52;
    // At a power of two the gap to the double below is usually half the gap above, so the interval
    // that rounds back to the value is lopsided.
    for (const std::uint64_t bits : {power, power + 1, power + 2, power - 1, power - 2}) {
      // For biased 0, power - 1 and power - 2 wrap round to huge unsigned values; this bound drops
      // them and keeps just finite, non-negative doubles.
      if (bits < (std::uint64_t{0x7ff} << 52)) firstDifference(bits, found);
    }
  }
  EXPECT_EQ(found, "");
}

// A million doubles of every exponent (uniform bits).
TEST(ShortestDoubleTest, SeededDoublesOfEveryExponentAsTheLibraryWritesThem) {
  // A fixed seed gives the same sequence on every run, so a failure repeats.
  std::mt19937_64 random(20261231);
  std::string found;
  for (int i = 0; i < 1000000 && found.empty(); ++i) {
    // With the sign bit cleared, the shift by 52 on the next line leaves the exponent field alone.
    const std::uint64_t bits = random() & ~(std::uint64_t{1} << 63);
    if ((bits >> 52) != 0x7ff) firstDifference(bits, found);
  }
  EXPECT_EQ(found, "");
}

// Whole numbers from 2^53 to 2^75, where plain notation prints every digit.
TEST(ShortestDoubleTest, SeededLargeWholeNumbersAsTheLibraryWritesThem) {
  std::mt19937_64 random(20261232);
  std::string found;
  for (int i = 0; i < 300000 && found.empty(); ++i) {
    // The shift leaves 53 bits, which a double holds exactly, and ldexp by 0 to 22 only moves the
    // exponent, so nothing is rounded and the result stays below 2^75.
    const double whole = std::ldexp(static_cast<double>(random() >> 11), i % 23);
    firstDifference(std::bit_cast<std::uint64_t>(whole), found);
  }
  EXPECT_EQ(found, "");
}

// The doubles nearest to a million short decimals: their shortest texts end
// where the halfway points to the neighbours lie.
TEST(ShortestDoubleTest, SeededShortDecimalsAsTheLibraryWritesThem) {
  std::mt19937_64 random(20261233);
  std::string found;
  // Exclusive bounds taken in turn, giving decimals of at most 1, 3, 5, 7, 12 and 17 digits.
  static constexpr std::uint64_t limits[] = {
      10, 1000, 100000, 10000000, 1000000000000ull, 100000000000000000ull};
  for (int i = 0; i < 1000000 && found.empty(); ++i) {
    char decimal[48];
    // Exponents run from -340 to 299, reaching past both ends of the double range.
    std::snprintf(decimal, sizeof decimal, "%llue%d",
                  static_cast<unsigned long long>(random() % limits[i % 6]),
                  static_cast<int>(random() % 640) - 340);
    const double value = std::strtod(decimal, nullptr);
    // Large draws overflow, as 99999999999999999e299 does, and strtod then returns infinity, which
    // is skipped; tiny ones become subnormals or zero and are still compared.
    if (std::isfinite(value)) firstDifference(std::bit_cast<std::uint64_t>(value), found);
  }
  EXPECT_EQ(found, "");
}

TEST(ShortestDoubleTest, RefusesABufferTooShort) {
  char text[8];
  // Each text needs more than three characters; "-0.5" misses by just one.
  for (const double value : {1234.5, -0.5, 1e-300}) {
    const std::to_chars_result theirs = std::to_chars(text, text + 3, value);
    const std::to_chars_result ours = shortestDoubleText(text, text + 3, value);
    EXPECT_EQ(ours.ec, std::errc::value_too_large) << value;
    EXPECT_EQ(ours.ec, theirs.ec) << value;
    // As with std::to_chars, a refusal returns the end of the range as ptr.
    EXPECT_EQ(ours.ptr, text + 3) << value;
  }
  EXPECT_EQ(shortestDoubleText(text, text + 3, -2.5).ec, std::errc::value_too_large);
  // "-2.5" fills four characters exactly, so no spare room for a terminator may be demanded.
  EXPECT_EQ(shortestDoubleText(text, text + 4, -2.5).ptr, text + 4);
}

}  // namespace
