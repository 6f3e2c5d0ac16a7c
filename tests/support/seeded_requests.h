// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// The seeded table of requests on which the Windows and the web builds are
// proven against the Linux build (windows_compare, wasm_compare): valid
// requests and errors of every kind, switches in every spelling, lattices and
// hollow pieces (now and then both, which is refused), some onto an existing
// file, a folder or a missing folder, some with non-ASCII names. One seed
// gives the same table on every platform.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

// A request and what its directories hold before the run.
struct Request {
  std::vector<std::string> arguments;
  std::optional<std::string> existing;  // old bytes of cone.inc
  bool withFolder = false;              // a folder named "adir" exists
};

// Deterministic choices from a seeded engine (the standard fixes the
// engine's sequence; its distributions are left to each library, so none is
// used).
struct Choices {
  std::mt19937_64 engine;
  std::uint64_t below(std::uint64_t n) { return engine() % n; }
  bool percent(int p) { return below(100) < static_cast<std::uint64_t>(p); }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[below(items.size())];
  }

  // A plain decimal in [low, low + span) with up to `decimals` fraction digits.
  std::string decimal(int low, int span, int decimals) {
    std::string text = std::to_string(low + static_cast<int>(below(span)));
    const int digits = static_cast<int>(below(decimals + 1));
    if (digits > 0) {
      text += '.';
      for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + below(10));
    }
    return text;
  }
};

// The next request of the table.
Request makeRequest(Choices& choices);

// The arguments in brackets, one by one, for a failure report.
std::string describe(const std::vector<std::string>& arguments);
