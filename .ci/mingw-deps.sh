#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Cross-builds GMP and MPFR as static libraries for 64-bit Windows with the
# MinGW-w64 compiler, from Debian's own source packages. The result lands in
# build/mingw-deps/prefix (include/, lib/), where the mingw toolchain file looks
# for it; a second run finds the finished prefix and does nothing. Beside
# each library, LIB.debian-source names the source package and version it
# was built from and LIB.copyright holds that package's copyright file (the
# third-party notices read both). The compiler is told to write the sources'
# folders as relative names, so no path of this machine ends up in vesk.exe.
#
set -euo pipefail
cd "$(dirname "$0")/.."

deps=$PWD/build/mingw-deps
prefix=$deps/prefix
host=x86_64-w64-mingw32
source .ci/gmp-mpfr-sources.sh
if sources_built; then
  echo "mingw deps: reusing $prefix"
  exit 0
fi
jobs=${VESK_JOBS:-8}

# Debian's source packages of GMP and MPFR, fetched through a private apt
# state in the build tree.
src=$deps/src
unpack_sources "$src"

export CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib STRIP=$host-strip
common=(--host="$host" --prefix="$prefix" --enable-static --disable-shared
        CPPFLAGS="-ffile-prefix-map=$deps/= -ffile-prefix-map=$src/=")

gmpdir=$(find "$src" -maxdepth 1 -type d -name 'gmp-*' | head -n 1)
rm -rf "$deps/gmp-build" "$deps/mpfr-build"
mkdir -p "$deps/gmp-build"
# Debian's source leaves the manual out and patches only configure.ac and
# Makefile.am to match (its build regenerates the rest); make the generated
# configure and Makefile.in agree, so no autotools are needed.
sed -i -e '/^ac_config_files=/s| doc/Makefile||' "$gmpdir/configure"
sed -i -e 's/^\(SUBDIRS = .*\) doc$/\1/' "$gmpdir/Makefile.in"
(cd "$deps/gmp-build" && "$gmpdir/configure" "${common[@]}" >configure.log &&
  make -j"$jobs" >make.log && make install >install.log)

mpfrdir=$(find "$src" -maxdepth 1 -type d -name 'mpfr4-*' | head -n 1)
mkdir -p "$deps/mpfr-build"
(cd "$deps/mpfr-build" && "$mpfrdir/configure" "${common[@]}" --with-gmp="$prefix" CFLAGS="-O2" \
    >configure.log && make -j"$jobs" >make.log && make install >install.log)

# Where each library came from, for the notices.
record_sources "$gmpdir" "$mpfrdir"

rm -rf "$src" "$deps/gmp-build" "$deps/mpfr-build"
echo "mingw deps: built into $prefix"
