// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// Prints, for a seeded table of random valid requests, every byte each run
// produces, as one line per request: its number, exit status, the length and
// a 64-bit FNV-1a hash of the console bytes and of the file bytes, and the
// arguments. Two builds print the same table exactly when every run gave the
// same bytes, so CI compares the tables of the hardware build, the software
// build and the 64-bit ARM build.
//
// Usage: request_table [count [seed]]; 10,000 requests from seed 1 by default.
// The requests are made of integers only, so they are the same text on every
// platform: radii beyond A, A, and B, a wanted length or a wanted angle, with
// the syntax, layout, statistics and bounds switches mixed in. One in four
// is written as a lattice of rods (/P3 /W, some with /D). One in five of
// the others asks for a hollow piece (/S), with a wall from 10^-6 to about A
// thick: most are made, the rest refused; and so is one lattice in fifty,
// which asks for a wall too. One hollow piece in three gets a floor (/F) from
// 10^-6 to about three times A thick, most made and some thicker than the
// piece; one other request in a hundred asks for a floor without a wall,
// which is refused. The lattices, the walls and the floors are drawn from
// engines of their own, so the other requests stay as they were.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "app/run.h"
#include "support/temporary_directory.h"

namespace {

std::uint64_t fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037u;
  for (const unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 1099511628211u;
  }
  return hash;
}

// A uniform integer in [low, high], from the raw generator output.
long long between(std::mt19937_64& random, long long low, long long high) {
  return low + static_cast<long long>(random() % static_cast<std::uint64_t>(high - low + 1));
}

// The decimal text of units / 10^decimals, e.g. 12345 with 3 decimals is "12.345".
std::string decimal(long long units, int decimals) {
  const bool negative = units < 0;
  const unsigned long long magnitude = negative ? -static_cast<unsigned long long>(units) : units;
  unsigned long long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  char text[64];
  if (decimals == 0) {
    std::snprintf(text, sizeof text, "%s%llu", negative ? "-" : "", magnitude);
  } else {
    std::snprintf(text, sizeof text, "%s%llu.%0*llu", negative ? "-" : "", magnitude / scale,
                  decimals, magnitude % scale);
  }
  return text;
}

// Makes one request in five hollow, with a wall of 1 to 999 thousandths of
// A (`a` in millionths), or of 1 to 999 millionths. A lattice takes no wall,
// so one in ten of the lattices chosen keeps it and is refused.
void addWall(std::mt19937_64& random, long long a, std::vector<std::string>& arguments) {
  if (between(random, 0, 4) != 0) return;
  const bool lattice = std::any_of(arguments.begin(), arguments.end(), [](const std::string& word) {
    return word.rfind("/W", 0) == 0;
  });
  if (lattice && between(random, 0, 9) != 0) return;
  const long long thousandths = between(random, 1, 999);
  const bool thin = between(random, 0, 3) == 0;
  arguments.insert(arguments.end() - 1, "/S" + decimal(a / 1000 * thousandths, thin ? 9 : 6));
}

// Gives one hollow piece in three a floor of 1 to 2999 thousandths of A
// (`a` in millionths), or of 1 to 999 millionths; and one request in a
// hundred without a wall a floor, refused. Draws the same numbers for every
// request, so that each request's floor follows from the seed alone.
void addFloor(std::mt19937_64& random, long long a, std::vector<std::string>& arguments) {
  const long long kind = between(random, 0, 299);
  const long long thousandths = between(random, 1, 2999);
  const bool thin = between(random, 0, 3) == 0;
  const bool hollow = std::any_of(arguments.begin(), arguments.end(),
                                  [](const std::string& word) { return word.rfind("/S", 0) == 0; });
  if (hollow ? kind >= 100 : kind != 0) return;
  const std::string floor =
      thin ? decimal(thousandths % 999 + 1, 6) : decimal(a / 1000 * thousandths, 6);
  arguments.insert(arguments.end() - 1, "/F" + floor);
}

// A request and its A, in millionths.
std::vector<std::string> randomRequest(std::mt19937_64& random, const std::string& fileName,
                                       long long& aMillionths) {
  // Everything in millionths; A from 0.1 to 5 or the default 1.
  constexpr int kDecimals = 6;
  const bool defaultA = between(random, 0, 2) == 0;
  const long long a = defaultA ? 1000000 : between(random, 1000, 50000) * 100;
  std::vector<std::string> arguments{"vesk"};
  for (int end = 0; end < 2; ++end) {
    const long long beyond =
        between(random, 0, 3) == 0 ? between(random, 1, 1000) : between(random, 1000, 20000000);
    const long long radius = (between(random, 0, 1) == 0 ? 1 : -1) * (a + beyond);
    arguments.push_back("/R" + decimal(radius, kDecimals));
  }
  if (!defaultA) arguments.push_back("/A" + decimal(a, kDecimals));
  switch (between(random, 0, 9)) {
    case 0:
    case 1:
    case 2:
    case 3:
      // Whole degrees or six decimals.
      arguments.push_back("/T" + (between(random, 0, 1) == 0
                                      ? decimal(between(random, 1, 89), 0)
                                      : decimal(between(random, 1000000, 89000000), kDecimals)));
      break;
    case 4:
    case 5:
    case 6:
    case 7:
      arguments.push_back("/L" + decimal(between(random, 100000, 50000000), kDecimals));
      break;
    case 8:
      arguments.push_back("/B" + decimal(between(random, 10000, 20000000), kDecimals));
      break;
    default:
      break;
  }
  const std::uint64_t switches = random();
  if ((switches & 1) != 0) arguments.push_back("/C");
  if ((switches & 2) != 0) arguments.push_back("/PB");
  if ((switches & 12) == 0) arguments.push_back("/NS");
  if ((switches & 48) == 0) arguments.push_back("/NB");
  arguments.push_back("/O" + fileName);
  aMillionths = a;
  return arguments;
}

// Turns one request in four into a lattice in the 3.x syntax: mostly a few
// dozen rods, now and then up to a thousand, sometimes with a diameter.
void addLattice(std::mt19937_64& random, std::vector<std::string>& arguments) {
  if (between(random, 0, 3) != 0) return;
  std::erase(arguments, std::string("/PB"));
  const long long kind = between(random, 0, 19);
  const long long rods = kind < 14
                             ? between(random, 3, 40)
                             : (kind < 19 ? between(random, 41, 300) : between(random, 301, 1000));
  std::vector<std::string> lattice{"/P3", "/W" + decimal(rods, 0)};
  if (between(random, 0, 2) == 0) lattice.push_back("/D" + decimal(between(random, 1, 2000000), 6));
  arguments.insert(arguments.end() - 1, lattice.begin(), lattice.end());
}

std::string readAll(const std::string& path) {
  std::string bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    std::fclose(file);
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 1;
  const TemporaryDirectory directory("vesk-table");
  if (directory.path().empty()) return 1;
  const std::string fileName = (directory.path() / "cone.inc").string();
  std::mt19937_64 random(seed);
  std::mt19937_64 walls(seed + 0x5eed);
  std::mt19937_64 latticeRandom(seed + 1000003);
  std::mt19937_64 floors(seed + 0xf100);
  for (long index = 0; index < count; ++index) {
    long long a = 0;
    std::vector<std::string> arguments = randomRequest(random, fileName, a);
    addLattice(latticeRandom, arguments);
    addWall(walls, a, arguments);
    addFloor(floors, a, arguments);
    char* consoleBytes = nullptr;
    std::size_t consoleSize = 0;
    std::FILE* console = open_memstream(&consoleBytes, &consoleSize);
    if (console == nullptr) return 1;
    const int status = runVesk(arguments, console);
    std::fclose(console);
    const std::string consoleText(consoleBytes, consoleSize);
    std::free(consoleBytes);
    const std::string fileText = readAll(fileName);
    std::remove(fileName.c_str());
    std::printf("%ld %d %zu %016llx %zu %016llx", index, status, consoleText.size(),
                static_cast<unsigned long long>(fnv1a(consoleText)), fileText.size(),
                static_cast<unsigned long long>(fnv1a(fileText)));
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) std::printf(" %s", arguments[i].c_str());
    std::printf("\n");
  }
  return 0;
}
