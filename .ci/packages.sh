#!/usr/bin/env bash
# The packaging stage of CI: CPack builds the Debian package and the static
# tarball from build/default, the Windows zip from build/mingw and the arm64
# Debian package and tarball from build/aarch64 (all built by the stages
# before). Each package is checked for its contents; the Debian
# package is installed with dpkg -i into a clean directory tree with a dpkg
# database of its own, and the installed tool, the unpacked tarball's tool and
# the zip's vesk.exe (under Wine) each write the length search's recorded run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
recorded=$root/tests/golden/length_search
work=$(mktemp -d)
source .ci/wine-env.sh
# Wine's helper processes inherit this script's output; end them with it.
trap 'rm -rf "$work"; /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT

# Runs a tool on the recorded arguments in a fresh folder and compares its
# console and file with the record, reading CR LF as LF when $2 says so.
check_run() {
  local dir=$work/run-$RANDOM crlf=${2:-}
  mkdir "$dir"
  local args=()
  mapfile -t args <"$recorded/args"
  (cd "$dir" && "$1" "${args[@]}" >console) || { echo "$1: failed" >&2; return 1; }
  if [[ -n $crlf ]]; then
    sed -i 's/\r$//' "$dir/console" "$dir/cone.inc"
  fi
  cmp "$dir/console" "$recorded/console" && cmp "$dir/cone.inc" "$recorded/cone.inc"
  echo "packages: $1 gives the recorded run"
}

cpack --preset linux
cpack --preset mingw
version=$(sed -n 's/^project(vesk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/default/vesk_${version}_amd64.deb
tarball=build/default/vesk-$version-linux-x86_64.tar.gz
zip=build/mingw/vesk-$version-windows-x86_64.zip

# The Debian package: its metadata, its files, then a real install.
dpkg-deb -I "$deb"
[[ $(dpkg-deb -f "$deb" Package Architecture | tr '\n' ' ') == "Package: vesk Architecture: amd64 " ]]
contents=$(dpkg-deb -c "$deb")
grep -q ' ./usr/bin/vesk$' <<<"$contents"
grep -q ' ./usr/share/man/man1/vesk.1$' <<<"$contents"
target=$work/root
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
dpkg --root="$target" --log=/dev/null -i "$deb"
[[ $(dpkg --root="$target" -s vesk) == *$'\nStatus: install ok installed\n'* ]]
check_run "$target/usr/bin/vesk"
MANWIDTH=80 man -l "$target/usr/share/man/man1/vesk.1" >/dev/null

# The tarball: a tool that needs no shared library at all.
tar -xzf "$tarball" -C "$work"
tool=$work/vesk-$version-linux-x86_64/bin/vesk
[[ -e $work/vesk-$version-linux-x86_64/share/man/man1/vesk.1 ]]
if [[ $(readelf -l "$tool") == *INTERP* ]]; then
  echo "packages: the tarball's vesk is linked dynamically" >&2
  exit 1
fi
check_run "$tool"

# The zip: vesk.exe and the README at the top, and the licence when the
# project has one.
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$root/$zip")
[[ -e $work/zip/vesk.exe && -e $work/zip/README.md ]]
for licence in LICENSE LICENSE.md LICENSE.txt COPYING; do
  if [[ -e $licence ]]; then
    [[ -e $work/zip/$licence ]] || { echo "packages: the zip lacks $licence" >&2; exit 1; }
    break
  fi
done
printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %q "$@"\n' "$work/zip/vesk.exe" >"$work/vesk-zip"
chmod +x "$work/vesk-zip"
check_run "$work/vesk-zip" crlf
# The arm64 Debian package and tarball, from the 64-bit ARM build when CI
# made one: dpkg cannot install another architecture's package here, so its
# metadata and files are checked and its tool runs under qemu-user.
if [[ -e build/aarch64/CMakeCache.txt ]] && command -v qemu-aarch64 >/dev/null; then
  cpack --preset aarch64
  arm_deb=build/aarch64/vesk_${version}_arm64.deb
  [[ $(dpkg-deb -f "$arm_deb" Package Architecture | tr '\n' ' ') == "Package: vesk Architecture: arm64 " ]]
  mkdir "$work/arm64"
  dpkg-deb -x "$arm_deb" "$work/arm64"
  [[ -e $work/arm64/usr/share/man/man1/vesk.1 ]]
  [[ $(readelf -h "$work/arm64/usr/bin/vesk") == *AArch64* ]]
  printf '#!/bin/sh\nexec qemu-aarch64 %q "$@"\n' "$work/arm64/usr/bin/vesk" >"$work/vesk-arm64"
  chmod +x "$work/vesk-arm64"
  check_run "$work/vesk-arm64"
  arm_files=$(tar -tzf "build/aarch64/vesk-$version-linux-aarch64.tar.gz")
  grep -qx "vesk-$version-linux-aarch64/bin/vesk" <<<"$arm_files"
fi

echo "packages: all packages hold and run"
