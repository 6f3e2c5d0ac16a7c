#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Cross-builds GMP and MPFR as static libraries for WebAssembly (wasm32) with
# Debian's emscripten, from Debian's own source packages. The result lands in
# build/wasm-deps/prefix (include/, lib/), where the wasm toolchain file looks
# for it; a second run finds the finished prefix and does nothing. Beside
# each library, LIB.debian-source names the source package and version it
# was built from and LIB.copyright holds that package's copyright file (the
# third-party notices read both). The compiler is told to write the sources'
# folders as relative names, so no path of this machine ends up in vesk.wasm.
#
# GMP is generic C (no assembly) with 64-bit limbs, although wasm32's long
# has 32 bits: the extended format's 64-bit significand is then one limb, as
# on every other platform, so the MPFR bridge needs no second layout and
# MPFR takes its one-limb fast paths at the 64-bit precision. GMP's
# configure reads the limb type of each ABI from limb_<ABI>; the generic
# build's one ABI is "standard", and limb_standard=longlong asks for the long
# long limb that GMP's own 32-bit-long 64-bit ABIs use. The script checks
# that gmp.h came out so.
set -euo pipefail
cd "$(dirname "$0")/.."

deps=$PWD/build/wasm-deps
prefix=$deps/prefix
host=wasm32-unknown-emscripten
source .ci/gmp-mpfr-sources.sh
if sources_built; then
  echo "wasm deps: reusing $prefix"
  exit 0
fi
jobs=${VESK_JOBS:-8}
# emcc's optimizing link runs Debian's acorn, which a node from elsewhere
# does not find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# Debian's source packages of GMP and MPFR, fetched through a private apt
# state in the build tree.
src=$deps/src
rm -rf "$prefix"
unpack_sources "$src"

# The compiler: emcc, save that a compile alone goes straight to clang with
# the flags emcc itself gives it (emcc --cflags), which spares the start of
# emcc's Python for each of GMP's and MPFR's thousand files and configure
# tests. Links (configure's link tests) stay with emcc.
mkdir -p "$deps/bin"
cat >"$deps/bin/wasm-cc" <<EOF
#!/bin/sh
case " \$* " in
  *" -c "* | *" -E "* | *" -S "*) exec clang-14 $(emcc --cflags) "\$@" ;;
  *) EMCC_SKIP_SANITY_CHECK=1 exec emcc "\$@" ;;
esac
EOF
chmod +x "$deps/bin/wasm-cc"
export CC=$deps/bin/wasm-cc AR=emar RANLIB=emranlib CC_FOR_BUILD=gcc
common=(--host="$host" --prefix="$prefix" --enable-static --disable-shared
        CPPFLAGS="-ffile-prefix-map=$deps/= -ffile-prefix-map=$src/=" CFLAGS="-O2")

# build_in DIR SOURCE CONFIGURE-ARGUMENTS...: configures, builds and installs
# one library in DIR, its steps' output in DIR/*.log, the end of which is
# shown when a step fails.
build_in() {
  local dir=$1 source=$2 step
  shift 2
  mkdir -p "$dir"
  for step in configure make install; do
    if ! (cd "$dir" && case $step in
            configure) "$source/configure" "${common[@]}" "$@" ;;
            make) make -j"$jobs" ;;
            install) make install ;;
          esac >"$dir/$step.log" 2>&1); then
      tail -n 30 "$dir/$step.log" >&2
      echo "wasm deps: $step failed in $dir" >&2
      exit 1
    fi
  done
}

gmpdir=$(find "$src" -maxdepth 1 -type d -name 'gmp-*' | head -n 1)
rm -rf "$deps/gmp-build" "$deps/mpfr-build"
# Debian's source leaves the manual out and patches only configure.ac and
# Makefile.am to match (its build regenerates the rest); make the generated
# configure and Makefile.in agree, so no autotools are needed.
sed -i -e '/^ac_config_files=/s| doc/Makefile||' "$gmpdir/configure"
sed -i -e 's/^\(SUBDIRS = .*\) doc$/\1/' "$gmpdir/Makefile.in"
build_in "$deps/gmp-build" "$gmpdir" --disable-assembly limb_standard=longlong
if ! grep -q '^#define _LONG_LONG_LIMB 1' "$prefix/include/gmp.h" ||
   ! grep -q '^#define GMP_LIMB_BITS  *64$' "$prefix/include/gmp.h"; then
  echo "wasm deps: GMP was not built with 64-bit limbs" >&2
  exit 1
fi

mpfrdir=$(find "$src" -maxdepth 1 -type d -name 'mpfr4-*' | head -n 1)
build_in "$deps/mpfr-build" "$mpfrdir" --with-gmp="$prefix"

# Where each library came from, for the notices.
record_sources "$gmpdir" "$mpfrdir"

rm -rf "$src" "$deps/gmp-build" "$deps/mpfr-build"
echo "wasm deps: built into $prefix"
