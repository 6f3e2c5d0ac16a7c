#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Installs from Debian what is missing for one or more purposes, and nothing
# else:
#
#   bash tools/deps.sh build     building and running the tool
#   bash tools/deps.sh test      that, and building and running every test
#   bash tools/deps.sh package   building the Debian package
#   bash tools/deps.sh aarch64   cross-building for 64-bit ARM, tests under qemu-user
#   bash tools/deps.sh mingw     cross-building for Windows
#   bash tools/deps.sh wasm      building the web site (WebAssembly), run under node
#   bash tools/deps.sh browser   the web page tested in headless chromium
#   bash tools/deps.sh fuzz      fuzzing with clang's libFuzzer
#   bash tools/deps.sh bench     the benchmarks, start-up timed and counted
#   bash tools/deps.sh reuse     checking every file's licence lines
#   bash tools/deps.sh format    checking the sources' layout with clang-format
#   bash tools/deps.sh ci        every stage of .ci/run
#
# Several purposes may be given at once (`aarch64 package`). It names what it
# installs before installing it, runs apt-get update only when something is
# missing, and prints nothing when all is there. As root it runs apt-get
# itself, as another user through sudo when sudo works; when neither can
# install, it prints the line to run as root and fails. Without apt-get it
# prints what is needed and succeeds, so that the build after it is tried
# with what the machine has.
set -euo pipefail

# Each purpose's packages; all but reuse's and format's build the tool too.
declare -A packages=(
  [build]="g++ cmake make libmpfr-dev libgmp-dev"
  [test]="libgtest-dev libpng-dev povray povray-includes librsvg2-bin libxml2-utils"
  [package]="dpkg-dev binutils file"
  [aarch64]="g++-aarch64-linux-gnu qemu-user libc6-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64
             libgtest-dev:arm64 libpng-dev:arm64"
  [mingw]="g++-mingw-w64-x86-64-posix m4 dpkg-dev xz-utils"
  [wasm]="emscripten m4 dpkg-dev xz-utils binutils"
  [fuzz]="clang libclang-rt-dev"
  [bench]="libbenchmark-dev hyperfine valgrind"
  [reuse]="reuse"
  [format]="clang-format"
  [browser]="chromium chromium-driver python3-selenium nodejs"
  [ci]="wine64 libgmock-dev libbenchmark-dev man-db groff-base mmdebstrap lintian reuse clang-format"
)
declare -A names=(
  [build]="the build" [test]="the tests" [package]="the Debian package"
  [aarch64]="the 64-bit ARM build" [mingw]="the Windows build" [wasm]="the web build"
  [browser]="the browser test"
  [fuzz]="fuzzing"
  [bench]="the benchmarks" [reuse]="the licence check"
  [format]="the layout check" [ci]="CI"
)

wanted=() purpose="" seen=" "
# want PURPOSE: adds its packages, each once, in order.
want() {
  local package
  for package in ${packages[$1]}; do
    [[ $seen == *" $package "* ]] || { wanted+=("$package"); seen+="$package "; }
  done
}
((${#})) || set -- usage
for asked in "$@"; do
  if [[ -z ${names[$asked]:-} ]]; then
    echo "usage: bash tools/deps.sh build|test|package|aarch64|mingw|wasm|browser|fuzz|bench|reuse|format|ci..." >&2
    exit 2
  fi
  [[ $asked == reuse || $asked == format ]] || want build
  [[ $asked != ci ]] || for part in test package aarch64 mingw wasm browser fuzz; do want "$part"; done
  want "$asked"
  purpose+="${purpose:+ and }${names[$asked]}"
done
me="tools/deps.sh"

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "$me: this machine has no apt-get, so nothing is installed. What $purpose" \
    "needs, by Debian's names: ${wanted[*]}. Carrying on with what is there." >&2
  exit 0
fi

native=$(dpkg --print-architecture)

# True when the package (name, or name:architecture) is installed.
installed() {
  local name=${1%%:*} arch=${1#*:} a status
  [[ $arch == "$1" ]] && arch=$native
  while read -r a status; do
    [[ ($a == "$arch" || $a == all) && $status == ii ]] && return 0
  done < <(dpkg-query -W -f='${Architecture} ${db:Status-Abbrev}\n' "$name" 2>/dev/null)
  return 1
}

foreign=" $(dpkg --print-foreign-architectures | tr '\n' ' ') "
missing=() architectures=()
for package in "${wanted[@]}"; do
  installed "$package" && continue
  missing+=("$package")
  arch=${package#*:}
  if [[ $arch != "$package" && $arch != "$native" && $foreign != *" $arch "* ]]; then
    architectures+=("$arch")
    foreign+="$arch "
  fi
done
((${#missing[@]})) || exit 0

# True when this process may run commands as root: it is root, or sudo lets
# it (at once, or after asking for the password on a terminal).
may_install() {
  [[ $(id -u) == 0 ]] && return 0
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  [[ -t 0 ]] && sudo -v
}

if ! may_install; then
  manual=""
  for arch in "${architectures[@]}"; do manual+="dpkg --add-architecture $arch && "; done
  manual+="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
  echo "$me: Debian packages that $purpose needs are not installed, and this user" \
    "cannot install them (not root, and sudo does not work here). As root, run:" >&2
  echo "  $manual" >&2
  echo "and then this command again." >&2
  exit 1
fi

as_root=()
[[ $(id -u) == 0 ]] || as_root=(sudo)
run_as_root() { "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "$@"; }

echo "$me: installing from Debian for $purpose: ${missing[*]}"
for arch in "${architectures[@]}"; do run_as_root dpkg --add-architecture "$arch"; done
run_as_root apt-get -q update
run_as_root apt-get -q install -y --no-install-recommends "${missing[@]}"
