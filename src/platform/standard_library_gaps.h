// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// What the C++ library of Debian's emscripten (libc++ 13) lacks of the C++20
// the tool is written in, supplied under the standard's own names and with
// the standard's contracts, so that the tool's sources stay the same on every
// platform. The wasm build puts this header before every source file (-include,
// cmake/wasm32-emscripten.cmake); no other build includes it. Each
// replacement is a function of this layer, tested on the native builds
// against the standard library's own. (std::jthread, whose replacement does
// less than the standard's, is platform/joining_thread.h.)
#pragma once

#include <version>

// std::bit_cast, C++20.
#if !defined(__cpp_lib_bit_cast)
#include "bit_copy.h"

namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return bitCopy<To>(from);
}
}  // namespace std
#endif

// std::to_chars of a double with no format, the shortest text, C++17; libc++
// has it from version 14.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <charconv>

#include "shortest_double.h"

namespace std {
inline to_chars_result to_chars(char* first, char* last, double value) {
  return shortestDoubleText(first, last, value);
}
}  // namespace std
#endif
