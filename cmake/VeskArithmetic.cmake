# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The arithmetic every formula is evaluated in, and the library behind it.
#
# Where long double is the x87 80-bit format the hardware computes the
# extended type; elsewhere (or with VESK_SOFTWARE_EXTENDED=ON) software does,
# to the same bits. Both need GNU MPFR (and GMP) for the correctly rounded arc
# tangents, linked statically when the static archives are found, so that the
# tool loads no shared library of its own at start-up. MPFR_INCLUDE_DIR,
# MPFR_LIBRARY, GMP_INCLUDE_DIR and GMP_LIBRARY are cache variables: point
# them at another prefix to use its build, or let find_* search
# CMAKE_PREFIX_PATH and CMAKE_FIND_ROOT_PATH as usual.

include(CheckCXXSourceCompiles)
check_cxx_source_compiles("
  #include <limits>
  static_assert(std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384);
  int main() { return 0; }" VESK_HAS_X87_LONG_DOUBLE)

option(VESK_SOFTWARE_EXTENDED
  "Compute the extended type in software even where long double is the x87 format" OFF)
if(NOT VESK_HAS_X87_LONG_DOUBLE AND NOT VESK_SOFTWARE_EXTENDED)
  message(STATUS "vesk: long double is not the x87 80-bit format here; "
                 "the extended arithmetic is computed in software (MPFR)")
  set(VESK_SOFTWARE_EXTENDED ON CACHE BOOL
    "Compute the extended type in software even where long double is the x87 format" FORCE)
endif()
if(VESK_SOFTWARE_EXTENDED)
  message(STATUS "vesk: extended arithmetic: software (MPFR at a 64-bit precision)")
else()
  message(STATUS "vesk: extended arithmetic: x87 hardware")
endif()

# The software path's fast arc tangent needs a binary128 arc tangent: long
# double where it is binary128 (64-bit ARM Linux), else libquadmath's atan2q
# where the compiler offers quadmath.h (GCC on x86-64), linked statically like
# MPFR. Without either, MPFR computes every arc tangent.
option(VESK_BINARY128_ARC_TANGENT
  "On the software path, try a binary128 library arc tangent before MPFR's" ON)
set(VESK_BINARY128_QUADMATH OFF)
if(VESK_SOFTWARE_EXTENDED AND VESK_BINARY128_ARC_TANGENT)
  check_cxx_source_compiles("
    #include <cfloat>
    static_assert(LDBL_MANT_DIG == 113 && LDBL_MAX_EXP == 16384);
    int main() { return 0; }" VESK_HAS_BINARY128_LONG_DOUBLE)
  if(NOT VESK_HAS_BINARY128_LONG_DOUBLE)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libquadmath.a
                    OUTPUT_VARIABLE VESK_QUADMATH_ARCHIVE OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${VESK_QUADMATH_ARCHIVE}" AND EXISTS "${VESK_QUADMATH_ARCHIVE}")
      set(CMAKE_REQUIRED_LIBRARIES ${VESK_QUADMATH_ARCHIVE})
      check_cxx_source_compiles("
        #include <quadmath.h>
        int main(int count, char**) { __float128 a = count; return atan2q(a, a) > 1; }"
        VESK_HAS_QUADMATH)
      unset(CMAKE_REQUIRED_LIBRARIES)
    endif()
    set(VESK_BINARY128_QUADMATH ${VESK_HAS_QUADMATH})
  endif()
  if(VESK_HAS_BINARY128_LONG_DOUBLE)
    message(STATUS "vesk: arc tangent: binary128 long double first, MPFR where it cannot prove the result")
  elseif(VESK_BINARY128_QUADMATH)
    message(STATUS "vesk: arc tangent: libquadmath first, MPFR where it cannot prove the result")
  else()
    message(STATUS "vesk: arc tangent: MPFR (no binary128 arc tangent with this compiler)")
    set(VESK_BINARY128_ARC_TANGENT OFF)
  endif()
endif()
if(NOT VESK_SOFTWARE_EXTENDED)
  set(VESK_BINARY128_ARC_TANGENT OFF)
endif()

find_path(MPFR_INCLUDE_DIR mpfr.h)
find_path(GMP_INCLUDE_DIR gmp.h)
if(VESK_DEBIAN_PACKAGE)
  # A Debian package links the system's shared libraries.
  find_library(MPFR_LIBRARY NAMES mpfr)
  find_library(GMP_LIBRARY NAMES gmp)
else()
  find_library(MPFR_LIBRARY NAMES libmpfr.a mpfr)
  find_library(GMP_LIBRARY NAMES libgmp.a gmp)
endif()
if(NOT MPFR_INCLUDE_DIR OR NOT GMP_INCLUDE_DIR OR NOT MPFR_LIBRARY OR NOT GMP_LIBRARY)
  message(FATAL_ERROR
    "vesk needs GNU MPFR and GMP (on Debian: apt-get install libmpfr-dev libgmp-dev); "
    "found mpfr.h in '${MPFR_INCLUDE_DIR}', gmp.h in '${GMP_INCLUDE_DIR}', "
    "libraries '${MPFR_LIBRARY}' and '${GMP_LIBRARY}'")
endif()
message(STATUS "vesk: MPFR ${MPFR_LIBRARY}, GMP ${GMP_LIBRARY}")

add_library(vesk_mpfr INTERFACE)
target_include_directories(vesk_mpfr SYSTEM INTERFACE ${MPFR_INCLUDE_DIR} ${GMP_INCLUDE_DIR})
# MPFR calls GMP, so GMP comes after it on the link line.
target_link_libraries(vesk_mpfr INTERFACE ${MPFR_LIBRARY} ${GMP_LIBRARY})
