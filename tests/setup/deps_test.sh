#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# tools/deps.sh decides what to install and how, against stand-ins for
# dpkg, dpkg-query, apt-get, sudo and id that record every call: nothing is
# installed on this machine. Usage: deps_test.sh path/to/deps.sh
set -euo pipefail
deps=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin=$work/bin state=$work/state
mkdir -p "$bin" "$state"
for tool in env tr cat; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

# The stand-ins. The state folder holds the installed packages ("name arch"
# lines), the foreign architectures, the user id, whether sudo works, and the
# log of the calls that would change the system.
stub() { printf '#!/bin/bash\nstate=%q\n%s\n' "$state" "$2" >"$bin/$1"; chmod +x "$bin/$1"; }
stub dpkg-query 'name=${@: -1} found=1
while read -r n a; do [[ $n == "$name" ]] && { echo "$a ii "; found=0; }; done <"$state/installed"
exit $found'
stub dpkg 'case $1 in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) cat "$state/foreign" ;;
  *) echo "dpkg $*" >>"$state/log" ;;
esac'
stub apt-get 'echo "$DEBIAN_FRONTEND: apt-get $*" >>"$state/log"'
stub id 'cat "$state/uid"'
stub sudo 'case $1 in
  -n) [[ $(cat "$state/sudo") == works ]] ;;
  -v) exit 1 ;;
  *) echo "sudo $1" >>"$state/log"; exec "$@" ;;
esac'
mv "$bin/apt-get" "$bin/apt-get.real"

failures=0
# check NAME: runs deps.sh with $args, $uid, $sudo, $installed, $foreign and
# apt-get there or not ($apt), and compares its status with $status, and its
# output and the calls it made with the patterns $output and $calls.
check() {
  printf '%s\n' "${installed[@]}" >"$state/installed"
  printf '%s\n' "$foreign" >"$state/foreign"
  echo "$uid" >"$state/uid"
  echo "$sudo" >"$state/sudo"
  : >"$state/log"
  if [[ $apt == yes ]]; then ln -sf apt-get.real "$bin/apt-get"; else rm -f "$bin/apt-get"; fi
  local got=0 out
  out=$(PATH=$bin /bin/bash "$deps" $args 2>&1 </dev/null) || got=$?
  local log
  log=$(<"$state/log")
  # shellcheck disable=SC2053 # $output and $calls are patterns
  if [[ $got != "$status" || $out != $output || $log != $calls ]]; then
    echo "FAILED: $1"
    echo "  status $got, expected $status"
    echo "  output: $out"
    echo "  expected output like: $output"
    echo "  calls: $log"
    echo "  expected calls: $calls"
    failures=$((failures + 1))
  fi
}

everything=("g++ amd64" "cmake amd64" "make amd64" "libmpfr-dev amd64" "libgmp-dev amd64")
no_cmake=("g++ amd64" "make amd64" "libmpfr-dev amd64" "libgmp-dev amd64")
update="noninteractive: apt-get -q update"
install="noninteractive: apt-get -q install -y --no-install-recommends"

args=build uid=0 sudo=refuses apt=yes foreign=""
installed=("${everything[@]}") status=0 output="" calls=""
check "all there: nothing printed, nothing run"

installed=("${no_cmake[@]}") output="tools/deps.sh: installing from Debian for the build: cmake"
calls="$update"$'\n'"$install cmake"
check "root: apt-get itself, update first, only what is missing"

installed=("make amd64" "libmpfr-dev arm64" "libgmp-dev all")
output="tools/deps.sh: installing from Debian for the build: g++ cmake libmpfr-dev"
calls="$update"$'\n'"$install g++ cmake libmpfr-dev"
check "another architecture's copy does not count, an all one does"

installed=("${no_cmake[@]}") uid=1000 sudo=works
output="tools/deps.sh: installing from Debian for the build: cmake"
calls="sudo env"$'\n'"$update"$'\n'"sudo env"$'\n'"$install cmake"
check "another user with sudo: through sudo"

sudo=refuses status=1 calls=""
output="*cannot install them*"$'\n'"  apt-get update && apt-get install -y --no-install-recommends cmake"$'\n'"and then this command again."
check "another user without sudo: the line to run as root, and a failure"

rm "$bin/sudo"
check "another user, no sudo at all: the same"
stub sudo 'exit 1'

apt=no status=0 output="*no apt-get*g++ cmake make libmpfr-dev libgmp-dev*Carrying on*"
check "no apt-get: the list, and the build goes on"

args=aarch64 apt=yes uid=1000 installed=() status=1 calls=""
output="*run:"$'\n'"  dpkg --add-architecture arm64 && apt-get update && apt-get install *libmpfr-dev:arm64 *"
check "a foreign architecture is added first in the line to run"

uid=0 foreign=arm64 status=0 output="*" calls="$update"$'\n'"$install *"
check "a foreign architecture already there is not added again"

foreign="" calls="dpkg --add-architecture arm64"$'\n'"$update"$'\n'"$install *"
check "a missing foreign architecture is added once, before the update"

installed=("${everything[@]}")
args="mingw package" output="tools/deps.sh: installing from Debian for the Windows build and the Debian package: g++-mingw-w64-x86-64-posix m4 dpkg-dev xz-utils binutils file"
calls="$update"$'\n'"$install g++-mingw-w64-x86-64-posix m4 dpkg-dev xz-utils binutils file"
check "two purposes: one install, each package once"

args=tests status=2 output="usage: *" calls=""
check "an unknown purpose is refused"
args="" status=2
check "no purpose is refused"

((failures == 0)) || exit 1
echo "deps_test: all cases hold"
