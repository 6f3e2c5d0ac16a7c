#!/usr/bin/env bash
# Cross-builds GMP and MPFR as static libraries for 64-bit Windows with the
# MinGW-w64 compiler, from Debian's own source packages. The result lands in
# build/mingw-deps/prefix (include/, lib/), where the mingw toolchain file looks
# for it; a second run finds the finished prefix and does nothing.
#
# The sources come through apt alone: a private apt state in the build tree
# carries a deb-src entry for the same archive as the machine's binary
# packages, so the machine's own apt configuration is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."

deps=$PWD/build/mingw-deps
prefix=$deps/prefix
host=x86_64-w64-mingw32
if [[ -f $prefix/lib/libmpfr.a && -f $prefix/lib/libgmp.a && -f $prefix/include/mpfr.h ]]; then
  echo "mingw deps: reusing $prefix"
  exit 0
fi
jobs=${VESK_JOBS:-8}

# A private apt state whose only sources are deb-src twins of the machine's
# Debian entries (deb822 .sources files and one-line .list files alike).
apt=$deps/apt
rm -rf "$apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -e $file ]] || continue
  grep -q 'debian' "$file" || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$apt/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -e $file ]] || continue
  sed -nE 's/^deb (.*debian.*)/deb-src \1/p' "$file" >>"$apt/sources.list.d/vesk-src.list"
done
aptopts=(-o "Dir::Etc::SourceList=/dev/null"
         -o "Dir::Etc::SourceParts=$apt/sources.list.d"
         -o "Dir::State::Lists=$apt/lists"
         -o "Dir::Cache=$apt/cache"
         -o "APT::Sandbox::User=root")
apt-get "${aptopts[@]}" update
src=$deps/src
rm -rf "$src"
mkdir -p "$src"
(cd "$src" && apt-get "${aptopts[@]}" source gmp mpfr4)

export CC=$host-gcc-posix AR=$host-ar RANLIB=$host-ranlib STRIP=$host-strip
common=(--host="$host" --prefix="$prefix" --enable-static --disable-shared)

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

rm -rf "$src" "$deps/gmp-build" "$deps/mpfr-build" "$apt"
echo "mingw deps: built into $prefix"
