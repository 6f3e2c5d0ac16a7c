# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# What the cross-builds of GMP and MPFR share (.ci/mingw-deps.sh,
# .ci/wasm-deps.sh), sourced with $deps (the build's folder) and $prefix
# (where the libraries go) set:
#
#   sources_built         true when $prefix holds both libraries, their
#                         headers and where they came from
#   unpack_sources SRC    fetches Debian's source packages of GMP and MPFR
#                         into $deps/sources (where the third-party sources
#                         archive takes them from) and unpacks both side by
#                         side in SRC, as gmp-VERSION and mpfr4-VERSION
#   record_sources GMPDIR MPFRDIR
#                         writes beside each library in $prefix/lib its
#                         LIB.debian-source (source package and version) and
#                         LIB.copyright (that package's copyright file), which
#                         the third-party notices read

sources_built() {
  [[ -f $prefix/lib/libmpfr.a.debian-source && -f $prefix/lib/libgmp.a.debian-source &&
     -f $prefix/include/mpfr.h ]]
}

unpack_sources() {
  local src=$1 dsc pids=() pid
  rm -rf "$src" "$deps/sources"
  mkdir -p "$src"
  bash packaging/apt-source.sh "$deps/apt" "$deps/sources" gmp mpfr4
  for dsc in "$deps"/sources/gmp_*.dsc "$deps"/sources/mpfr4_*.dsc; do
    dpkg-source -x "$dsc" "$src/$(basename "${dsc%.dsc}" | sed 's/_/-/')" >/dev/null &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
}

record_source() {
  local library=$1 dir=$2 package=$3 dsc
  dsc=$(basename "$(ls "$deps"/sources/"$package"_*.dsc)" .dsc)
  echo "$package $(sed -n 's/^Version: //p' "$deps/sources/$dsc.dsc")" >"$prefix/lib/$library.debian-source"
  cp "$dir/debian/copyright" "$prefix/lib/$library.copyright"
}

record_sources() {
  record_source libgmp.a "$1" gmp
  record_source libmpfr.a "$2" mpfr4
}
