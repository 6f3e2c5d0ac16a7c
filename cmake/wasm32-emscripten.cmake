# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Cross-builds vesk for WebAssembly (wasm32) with Debian's emscripten: em++
# and emscripten's own platform file, its libc++ 13, and GMP and MPFR
# cross-built by .ci/wasm-deps.sh into build/wasm-deps/prefix.
#
# C++ exceptions and the header that fills the gaps of libc++ 13 are vesk's
# own settings (cmake/VeskOptions.cmake). A link runs emscripten's JavaScript
# optimizer under node, which finds Debian's acorn only on NODE_PATH when
# node does not come from Debian.
execute_process(COMMAND em-config EMSCRIPTEN_ROOT OUTPUT_VARIABLE VESK_EMSCRIPTEN_ROOT
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
if(failed OR NOT EXISTS "${VESK_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
  message(FATAL_ERROR "The wasm build needs emscripten (on Debian: bash tools/deps.sh wasm)")
endif()
include("${VESK_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")

get_filename_component(VESK_WASM_SOURCE_DIR "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(VESK_WASM_DEPS_PREFIX "${VESK_WASM_SOURCE_DIR}/build/wasm-deps/prefix"
    CACHE PATH "Static GMP and MPFR built for wasm32")
list(APPEND CMAKE_FIND_ROOT_PATH "${VESK_WASM_DEPS_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${VESK_WASM_DEPS_PREFIX}")
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
