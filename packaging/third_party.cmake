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

set(vesk_components glibc gcc_runtime gmp mpfr mingw_w64)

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
