# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# How the shipped tool is linked.
#
# A run of vesk lasts a few milliseconds, most of which went into loading and
# relocating the shared C++ runtime. The tool is therefore linked statically
# (C and C++ runtimes, and any library it uses), so a run starts as fast as a
# minimal C program and the same binary runs on any x86-64 Linux. The
# sanitizers and the fuzzer need the dynamic runtime, so those builds keep it.
option(VESK_STATIC_LINK "Link the vesk executable statically" ON)

function(vesk_link_tool target)
  if(EMSCRIPTEN)
    # A WebAssembly module holds everything it links; see VeskWeb.cmake.
    return()
  elseif(WIN32)
    # The entry point takes the arguments as wide strings (wmain).
    target_link_options(${target} PRIVATE -municode -static)
  elseif(VESK_STATIC_LINK AND NOT VESK_SANITIZE AND NOT VESK_BUILD_FUZZER)
    target_link_options(${target} PRIVATE -static)
    # A cross-built static tool takes Debian's own C library of the target
    # (libc6-dev:arm64 through multiarch), the one every such Debian system
    # has, rather than the cross toolchain's private copy: its exact source
    # package is in the archive, which the tool's third-party sources carry.
    set(multiarch /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE})
    if(CMAKE_CROSSCOMPILING AND CMAKE_LIBRARY_ARCHITECTURE AND EXISTS ${multiarch}/libc.a)
      target_link_options(${target} PRIVATE -B${multiarch}/ -L${multiarch})
    endif()
  endif()
endfunction()
