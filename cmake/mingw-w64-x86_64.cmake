# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Cross-compiles vesk for 64-bit Windows with Debian's MinGW-w64 compiler
# (posix thread model, so std::thread works), linking everything statically
# so that vesk.exe needs no DLL beside it.
#
# Libraries built for Windows (GMP and MPFR, see .ci/mingw-deps.sh) are looked
# for in build/mingw-deps/prefix, then in the compiler's own sysroot. Tools
# run on the build machine; libraries and headers come only from those roots.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VESK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VESK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VESK_MINGW_TRIPLE}-windres)

get_filename_component(VESK_MINGW_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(VESK_MINGW_DEPS_PREFIX "${VESK_MINGW_SOURCE_DIR}/build/mingw-deps/prefix"
    CACHE PATH "Static GMP and MPFR built for Windows")
set(CMAKE_FIND_ROOT_PATH "${VESK_MINGW_DEPS_PREFIX}" /usr/${VESK_MINGW_TRIPLE})
list(APPEND CMAKE_PREFIX_PATH "${VESK_MINGW_DEPS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Only static archives exist for Windows here; prefer them over import libraries.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# Programs built for Windows run on this machine under Wine (try_run, tests).
find_program(VESK_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VESK_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VESK_WINE64})
endif()

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
