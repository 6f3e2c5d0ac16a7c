# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Runs packaging/notices.cmake on link maps of libraries made here, each
# with a FILE.debian-source record (so no installed package is needed), and
# checks the record, the notices and the licence files it writes.
#
#   cmake -DSOURCE_DIR=<tree> -DWORK=<scratch folder> -P notices_test.cmake
set(failures 0)
macro(fail message)
  message(SEND_ERROR "${case}: ${message}")
  math(EXPR failures "${failures} + 1")
endmacro()

# Fails unless the text holds the part (or, with NOT, lacks it).
macro(expect_text text part)
  string(FIND "${text}" "${part}" at)
  if("${ARGN}" STREQUAL "NOT" AND at GREATER -1)
    fail("holds \"${part}\"")
  elseif(NOT "${ARGN}" STREQUAL "NOT" AND at EQUAL -1)
    fail("lacks \"${part}\"")
  endif()
endmacro()

# A library file with its provenance, as .ci/mingw-deps.sh records it.
function(make_library name source version)
  file(WRITE ${WORK}/lib/${name} "!<arch>\n")
  file(WRITE ${WORK}/lib/${name}.debian-source "${source} ${version}\n")
  file(WRITE ${WORK}/lib/${name}.copyright "Copyright of ${source}\n")
endfunction()

# Writes a link map that took a member of each library, runs the notices.
function(run_notices case libraries)
  set(map "Archive member included to satisfy reference by file (symbol)\n\n")
  foreach(library IN LISTS libraries)
    string(APPEND map "${WORK}/lib/${library}(member.o)\n                              main.o (symbol)\n")
  endforeach()
  string(APPEND map "\nMemory map\n\nLOAD main.o\n")
  foreach(library IN LISTS libraries)
    string(APPEND map "LOAD ${WORK}/lib/${library}\n")
  endforeach()
  file(REMOVE_RECURSE ${WORK}/${case})
  file(WRITE ${WORK}/${case}.map "${map}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMAP=${WORK}/${case}.map -DEXECUTABLE=${WORK}/none -DOUT=${WORK}/${case}
            -DTARGET=test-target -DVERSION=1.0 -DSTYLE=bundle -DCRLF=ON
            -P ${SOURCE_DIR}/packaging/notices.cmake
    RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    message(SEND_ERROR "${case}: notices.cmake failed")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
make_library(libmpfr.a mpfr4 4.2.0-1)
make_library(libgmp.a gmp 2:6.2.1+dfsg1-1.1)
make_library(libc.a glibc 2.36-9)
make_library(libc_nonshared.a glibc 2.36-9)
make_library(libfoo.a foo 1.0)

# Named LGPL libraries linked statically: their sources must ship, except
# the C library's files that carry the permission to link them freely.
set(case named)
run_notices(${case} "libmpfr.a;libgmp.a;libc.a;libc_nonshared.a")
if(EXISTS ${WORK}/${case}/UNNAMED)
  fail("a named library was left unnamed")
endif()
file(READ ${WORK}/${case}/linked-libraries.txt record)
set(lib ${WORK}/lib)
expect_text("${record}"
  "mpfr|${lib}/libmpfr.a|static|-|mpfr4|4.2.0-1|mpfr4|4.2.0-1|${lib}/libmpfr.a.copyright|ON\n")
expect_text("${record}" "glibc|${lib}/libc.a|static|-|glibc|2.36-9|glibc|2.36-9|${lib}/libc.a.copyright|ON\n")
expect_text("${record}" "|${lib}/libc_nonshared.a.copyright|OFF\n")
# (file(READ) gives CR LF as LF; the bytes are checked after.)
file(READ ${WORK}/${case}/THIRD-PARTY-NOTICES notices)
foreach(part "GNU MPFR 4.2.0\n" "GNU MP (GMP) 6.2.1\n" "GNU C Library 2.36\n"
             "Debian source package: gmp 2:6.2.1+dfsg1-1.1\n"
             "Linked statically: libc.a, libc_nonshared.a\n"
             "Texts:     licenses/mpfr4.copyright, licenses/LGPL-3.txt, licenses/GPL-3.txt\n"
             "Its source: in vesk-1.0-third-party-sources.tar" "\nRelinking\n")
  expect_text("${notices}" "${part}")
endforeach()
file(READ ${WORK}/${case}/THIRD-PARTY-NOTICES bytes HEX)
string(REGEX MATCHALL "[0-9a-f][0-9a-f]" bytes "${bytes}")
string(REGEX REPLACE "0d;0a" "crlf" crlf "${bytes}")
list(FILTER crlf INCLUDE REGEX "^crlf$")
set(lf ${bytes})
list(FILTER lf INCLUDE REGEX "^0a$")
list(LENGTH crlf crlf_count)
list(LENGTH lf lf_count)
if(NOT crlf_count EQUAL lf_count OR lf_count EQUAL 0)
  fail("THIRD-PARTY-NOTICES has ${lf_count} lines, ${crlf_count} of them ending in CR LF")
endif()
foreach(file mpfr4.copyright gmp.copyright glibc.copyright LGPL-3.txt GPL-3.txt LGPL-2.1.txt)
  if(NOT EXISTS ${WORK}/${case}/licenses/${file})
    fail("licenses/${file} is missing")
  endif()
endforeach()

# A library the table does not describe is named in UNNAMED, never in the
# notices.
set(case unnamed)
run_notices(${case} "libmpfr.a;libfoo.a")
if(EXISTS ${WORK}/${case}/UNNAMED)
  file(READ ${WORK}/${case}/UNNAMED unnamed)
  expect_text("${unnamed}" "${WORK}/lib/libfoo.a (-, source foo 1.0)\n")
else()
  fail("libfoo.a was not reported")
endif()
file(READ ${WORK}/${case}/THIRD-PARTY-NOTICES notices)
expect_text("${notices}" "libfoo" NOT)
expect_text("${notices}" "GNU MPFR 4.2.0")

# The wasm build's record: the linker's --trace list of the files it loaded
# (the project's own objects by relative names), and emscripten's JavaScript
# runtime; emscripten's C library is musl, not the GNU one.
set(case trace)
file(MAKE_DIRECTORY ${WORK}/emscripten)
file(WRITE ${WORK}/emscripten/libc.a "!<arch>\n")
file(WRITE ${WORK}/emscripten/libc.a.debian-source "emscripten 3.1.6~dfsg-5\n")
file(WRITE ${WORK}/emscripten/libc.a.copyright "Copyright of emscripten\n")
file(WRITE ${WORK}/emscripten/library.js "// the runtime\n")
file(WRITE ${WORK}/emscripten/library.js.debian-source "emscripten 3.1.6~dfsg-5\n")
file(WRITE ${WORK}/emscripten/library.js.copyright "Copyright of emscripten\n")
file(WRITE ${WORK}/${case}.map "src/CMakeFiles/vesk.dir/main.cpp.o
${WORK}/lib/libmpfr.a(add.o)
${WORK}/lib/libmpfr.a(mul.o)
${WORK}/emscripten/libc.a(printf.o)
${WORK}/lib/libfoo.a(foo.o)
")
execute_process(
  COMMAND ${CMAKE_COMMAND} -DMAP=${WORK}/${case}.map -DMAP_FORMAT=trace
          -DRUNTIME=${WORK}/emscripten/library.js -DEXECUTABLE=${WORK}/none -DOUT=${WORK}/${case}
          -DTARGET=web-wasm32 -DVERSION=1.0 -DSTYLE=bundle -DCRLF=OFF
          -P ${SOURCE_DIR}/packaging/notices.cmake
  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
if(failed)
  fail("notices.cmake failed")
endif()
file(READ ${WORK}/${case}/linked-libraries.txt record)
expect_text("${record}" "emscripten_runtime|${WORK}/emscripten/library.js|static|-|emscripten|")
expect_text("${record}" "emscripten_libc|${WORK}/emscripten/libc.a|static|")
expect_text("${record}" "mpfr|${WORK}/lib/libmpfr.a|static|")
expect_text("${record}" "main.cpp.o" NOT)
file(READ ${WORK}/${case}/UNNAMED unnamed)
expect_text("${unnamed}" "${WORK}/lib/libfoo.a (-, source foo 1.0)\n")
file(READ ${WORK}/${case}/THIRD-PARTY-NOTICES notices)
foreach(part "Third-party notices for vesk 1.0 (web-wasm32)\n"
             "JavaScript and system runtime of Emscripten 3.1.6\n  Linked statically: library.js\n"
             "musl C library of Emscripten 3.1.6\n  Linked statically: libc.a\n"
             "GNU MPFR 4.2.0\n" "cmake --preset wasm -DVESK_WASM_DEPS_PREFIX=PREFIX.\n")
  expect_text("${notices}" "${part}")
endforeach()
expect_text("${notices}" "GNU C Library" NOT)
expect_text("${notices}" "\r" NOT)

if(failures)
  message(FATAL_ERROR "${failures} check(s) failed")
endif()
message(STATUS "third-party notices: all checks passed")
