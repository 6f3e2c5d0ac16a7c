# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# What the notices say of each library that a link of vesk may pull in.
#
# Which libraries a link pulls in is never listed here: the linker's map says
# that (see notices.cmake). This table only names, for each library, what its
# notice must say. A library file belongs to a component when the Debian
# source package that built it is one of the component's SOURCES and its file
# name matches FILES. A linked file that no component claims fails the
# packaging: add it here, with its holders and licence, before shipping it.
#
# TEXTS are licence texts from /usr/share/common-licenses, shipped beside the
# notices; the component's own Debian copyright file always goes in too.
# STATIC_SOURCE marks an LGPL library: a release that links it statically
# carries its exact Debian source packages (third_party_sources.cmake),
# except for the files that LINK_EXCEPTION matches, which the library's
# holders let any program link without conditions.
# UPSTREAM names the source package whose code a cross-built package holds
# (its Built-Using field gives the exact version).

set(vesk_components glibc gcc_runtime gmp mpfr mingw_w64 emscripten_runtime emscripten_libc
    llvm_runtime dlmalloc)

set(vesk_glibc_NAME "GNU C Library")
set(vesk_glibc_SOURCES glibc cross-toolchain-base)
set(vesk_glibc_UPSTREAM glibc)
set(vesk_glibc_FILES
    "^([SMgr]?crt1|crti|crtn)\\.o$|^lib(c|m|mvec|pthread|dl|rt|util|resolv|c_nonshared)(-[0-9.]+)?\\.a$|^lib(c|m)\\.so\\.6$|^libmvec\\.so\\.1$|^ld-linux[-a-z0-9_]*\\.so\\.[0-9]$")
set(vesk_glibc_HOLDERS "Free Software Foundation, Inc., and the other holders named in its copyright file")
set(vesk_glibc_LICENCE
    "LGPL-2.1-or-later; the start files and libc_nonshared.a add the permission to link them into any program; a few files are under permissive licences, named in the copyright file")
set(vesk_glibc_TEXTS LGPL-2.1)
set(vesk_glibc_STATIC_SOURCE ON)
set(vesk_glibc_LINK_EXCEPTION "^([SMgr]?crt1|crti|crtn)\\.o$|^libc_nonshared\\.a$")

set(vesk_gcc_runtime_NAME "GCC runtime libraries (libstdc++, libgcc)")
set(vesk_gcc_runtime_SOURCES gcc-12 gcc-12-cross gcc-mingw-w64)
set(vesk_gcc_runtime_UPSTREAM gcc-12)
set(vesk_gcc_runtime_FILES "^crt(begin|end)[ST]?\\.o$|^libgcc(_eh|_s)?\\.(a|so\\.1)$|^libstdc\\+\\+\\.(a|so(\\.[0-9]+)*)$")
set(vesk_gcc_runtime_HOLDERS "Free Software Foundation, Inc.")
set(vesk_gcc_runtime_LICENCE
    "GPL-3.0-or-later WITH GCC-exception-3.1 (the GCC Runtime Library Exception, whose text is in the copyright file, lets any program link these libraries under terms of its own choice)")
set(vesk_gcc_runtime_TEXTS GPL-3)
set(vesk_gcc_runtime_STATIC_SOURCE OFF)

set(vesk_gmp_NAME "GNU MP (GMP)")
set(vesk_gmp_SOURCES gmp)
set(vesk_gmp_FILES "^libgmp\\.(a|so(\\.[0-9]+)*)$")
set(vesk_gmp_HOLDERS "Free Software Foundation, Inc.")
set(vesk_gmp_LICENCE "LGPL-3.0-or-later OR GPL-2.0-or-later; vesk uses it under LGPL-3.0-or-later")
set(vesk_gmp_TEXTS LGPL-3 GPL-3 GPL-2)
set(vesk_gmp_STATIC_SOURCE ON)

set(vesk_mpfr_NAME "GNU MPFR")
set(vesk_mpfr_SOURCES mpfr4)
set(vesk_mpfr_FILES "^libmpfr\\.(a|so(\\.[0-9]+)*)$")
set(vesk_mpfr_HOLDERS "Free Software Foundation, Inc. (contributed by the Arenaire and Cacao projects, INRIA)")
set(vesk_mpfr_LICENCE "LGPL-3.0-or-later")
set(vesk_mpfr_TEXTS LGPL-3 GPL-3)
set(vesk_mpfr_STATIC_SOURCE ON)

set(vesk_mingw_w64_NAME "MinGW-w64 runtime (start files, C runtime glue, Windows import libraries, winpthreads)")
set(vesk_mingw_w64_SOURCES mingw-w64)
set(vesk_mingw_w64_FILES "^(dll)?crt2u?\\.o$|^lib[a-z0-9_]+\\.a$")
set(vesk_mingw_w64_HOLDERS "the MinGW-w64 project and the other holders named in its copyright file")
set(vesk_mingw_w64_LICENCE
    "ZPL-2.1, with public-domain and permissive (BSD, ISC, MIT) parts; winpthreads under MIT; each named in the copyright file")
set(vesk_mingw_w64_TEXTS)
set(vesk_mingw_w64_STATIC_SOURCE OFF)

# The wasm build: what emscripten (Debian's package) adds to the module, the
# versions being emscripten's. The runtime is the JavaScript of vesk.js,
# which em++ writes from library.js and the other sources beside it, and the
# module's system code. Emscripten's copyright file names the holders and
# the licence of every file.
set(vesk_emscripten_runtime_NAME "JavaScript and system runtime of Emscripten")
set(vesk_emscripten_runtime_SOURCES emscripten)
set(vesk_emscripten_runtime_FILES "^library\\.js$|^lib(stubs|noexit)(-[a-z]+)*\\.a$")
set(vesk_emscripten_runtime_HOLDERS "the Emscripten authors")
set(vesk_emscripten_runtime_LICENCE "MIT OR NCSA (the University of Illinois/NCSA Open Source License)")
set(vesk_emscripten_runtime_TEXTS)
set(vesk_emscripten_runtime_STATIC_SOURCE OFF)

set(vesk_emscripten_libc_NAME "musl C library of Emscripten")
set(vesk_emscripten_libc_SOURCES emscripten)
set(vesk_emscripten_libc_FILES "^libc(-[a-z]+)*\\.a$")
set(vesk_emscripten_libc_HOLDERS "Rich Felker and the other musl authors, and the Emscripten authors")
set(vesk_emscripten_libc_LICENCE
    "MIT; a few files under permissive licences (BSD, ISC, public domain), each named in the copyright file")
set(vesk_emscripten_libc_TEXTS)
set(vesk_emscripten_libc_STATIC_SOURCE OFF)

set(vesk_llvm_runtime_NAME "LLVM runtime libraries (libc++, libc++abi, compiler-rt) of Emscripten")
set(vesk_llvm_runtime_SOURCES emscripten)
set(vesk_llvm_runtime_FILES "^lib(c\\+\\+|c\\+\\+abi|unwind|compiler_rt)(-[a-z]+)*\\.a$")
set(vesk_llvm_runtime_HOLDERS "the LLVM project's contributors")
set(vesk_llvm_runtime_LICENCE "Apache-2.0 WITH LLVM-exception (libunwind, where linked: MIT OR NCSA)")
set(vesk_llvm_runtime_TEXTS Apache-2.0)
set(vesk_llvm_runtime_STATIC_SOURCE OFF)

set(vesk_dlmalloc_NAME "dlmalloc memory allocator of Emscripten")
set(vesk_dlmalloc_SOURCES emscripten)
set(vesk_dlmalloc_FILES "^libdlmalloc(-[a-z]+)*\\.a$")
set(vesk_dlmalloc_HOLDERS "Doug Lea, who put it in the public domain")
set(vesk_dlmalloc_LICENCE "public domain (CC0-1.0)")
set(vesk_dlmalloc_TEXTS CC0-1.0)
set(vesk_dlmalloc_STATIC_SOURCE OFF)
