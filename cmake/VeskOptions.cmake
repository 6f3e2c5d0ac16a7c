# Compile settings shared by every vesk target, gathered on one interface target.
#
# The printed digits depend on every intermediate result being held in the
# 80-bit extended format and rounded to double once where it is stored, so
# contraction into fused multiply-adds is switched off and no fast-math style
# flag may ever be added here.

add_library(vesk_options INTERFACE)
target_compile_options(vesk_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow
  -ffp-contract=off
  $<$<BOOL:${VESK_WERROR}>:-Werror>)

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
endif()

# The x87 extended format is what the arithmetic needs; refuse to configure on a
# platform whose long double is something else.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <limits>
  static_assert(std::numeric_limits<long double>::digits == 64);
  int main() { return 0; }" VESK_HAS_EXTENDED_LONG_DOUBLE)
if(NOT VESK_HAS_EXTENDED_LONG_DOUBLE)
  message(FATAL_ERROR
    "vesk needs long double to be the 80-bit extended format with a 64-bit "
    "significand (as on x86-64 Linux); this compiler's long double is not.")
endif()
