// SPDX-FileCopyrightText: 2026 The vesk authors
// SPDX-License-Identifier: MIT
//
// bitCopy: the object representation of one value read as another type of
// the same size, as std::bit_cast gives it, for a C++ library that lacks
// std::bit_cast (libc++ before 14, which Debian's emscripten ships).
#pragma once

#include <type_traits>

// The value of type To whose bytes are those of `from`; usable in constant
// expressions, like std::bit_cast. REQUIRES (checked): both types are
// trivially copyable and of one size.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bitCopy(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
