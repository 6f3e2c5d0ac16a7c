# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Compile settings shared by every vesk target, gathered on one interface target.
#
# The printed digits depend on every intermediate result being held in the
# extended format and rounded to double once where it is stored, so
# contraction into fused multiply-adds is switched off and no fast-math style
# flag may ever be added here.

add_library(vesk_options INTERFACE)
target_compile_options(vesk_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  -ffp-contract=off
  $<$<BOOL:${VESK_WERROR}>:-Werror>)

# WebAssembly: C++ exceptions on, at compile and link time (emscripten leaves
# them off unless both ask, and then a refusal would abort the module), and
# every source starts with the header that supplies what emscripten's libc++
# 13 lacks of C++20 (std::bit_cast, the shortest std::to_chars of a double).
if(EMSCRIPTEN)
  target_compile_options(vesk_options INTERFACE -fexceptions
    "SHELL:-include ${PROJECT_SOURCE_DIR}/src/platform/standard_library_gaps.h")
  target_link_options(vesk_options INTERFACE -fexceptions)
endif()

if(VESK_SANITIZE)
  target_compile_options(vesk_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vesk_options INTERFACE -fsanitize=address,undefined)
endif()

# The fuzzer build: every vesk library is instrumented for coverage and checked
# by the sanitizers, not only the fuzzer's own file; any finding aborts.
if(VESK_BUILD_FUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzzer needs clang: configure with CC=clang CXX=clang++")
  endif()
  target_compile_options(vesk_options INTERFACE
    -fsanitize=fuzzer-no-link -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(vesk_options INTERFACE -fsanitize=address,undefined)
  # A search may judge up to 10^8 raises one by one, which takes half a minute
  # and more under the instrumentation; the fuzzer's searches give up after
  # 10^6, so that no input it tries is slow and the gate's time stays bounded.
  target_compile_definitions(vesk_options INTERFACE VESK_EVALUATION_LIMIT=1000000)
endif()
