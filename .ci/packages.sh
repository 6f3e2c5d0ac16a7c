#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The packaging stage of CI: CPack builds the static tarball from
# build/default and the arm64 tarball from build/aarch64 (both built by the
# stages before; the Windows stage makes the zip from build/mingw, the web
# stage the web zip from build/wasm), and the amd64 and arm64 Debian packages
# from builds of the tool alone against Debian's shared libraries (presets
# debian and aarch64-debian), each with the commands the README and
# CONTRIBUTING.md give. Each package is checked for its contents and its
# notices (.ci/notices.sh), each .deb by lintian; the Debian package is
# installed with dpkg -i into a clean directory tree with a dpkg database of
# its own, and the installed tool, the unpacked tarball's tool, the zip's
# vesk.exe (under Wine) and the web zip's tool (under node) each write the
# length search's recorded run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
recorded=$root/tests/golden/length_search
work=$(mktemp -d)
source .ci/wine-env.sh
bash tools/deps.sh ci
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
  # A difference must end the stage: a failed command before && does not.
  cmp "$dir/console" "$recorded/console" && cmp "$dir/cone.inc" "$recorded/cone.inc" || return 1
  echo "packages: $1 gives the recorded run"
}

# The tarball and the Debian package, as the README builds them; the zip
# comes from the Windows stage (.ci/mingw.sh), the web zip from the web stage
# (.ci/wasm.sh).
bash .ci/doc-commands.sh run tarball
bash .ci/doc-commands.sh run debian-package
version=$(sed -n 's/^project(vesk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb=build/debian/vesk_${version}_amd64.deb
tarball=build/default/vesk-$version-linux-x86_64.tar.gz
zip=build/mingw/vesk-$version-windows-x86_64.zip
sources=vesk-$version-third-party-sources.tar

# Debian's package checker; any tag left is overridden with its reason in
# packaging/debian/lintian-overrides.
check_deb() {
  lintian --fail-on error,warning "$1"
  echo "packages: lintian passes $1"
}

# The Debian package: its metadata, its files, then a real install.
dpkg-deb -I "$deb"
[[ $(dpkg-deb -f "$deb" Package Architecture Section | tr '\n' ' ') == "Package: vesk Architecture: amd64 Section: graphics " ]]
[[ $(dpkg-deb -f "$deb" Depends) == *libmpfr6* ]]
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/vesk ./usr/share/man/man1/vesk.1.gz ./usr/share/doc/vesk/copyright \
    ./usr/share/doc/vesk/changelog.gz ./usr/share/doc/vesk/THIRD-PARTY-NOTICES \
    ./usr/share/doc/vesk/manual.md; do
  grep -q " $file\$" <<<"$contents" || { echo "packages: $deb lacks $file" >&2; exit 1; }
done
check_deb "$deb"
target=$work/root
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
# The tree has no libraries of its own; the tool runs with this machine's.
dpkg --root="$target" --log=/dev/null --force-depends -i "$deb"
[[ $(dpkg --root="$target" -s vesk) == *$'\nStatus: install ok installed\n'* ]]
[[ $(readelf -d "$target/usr/bin/vesk") == *libmpfr.so.6* ]]
bash .ci/notices.sh build/debian "$target" "$target/usr/bin/vesk"
check_run "$target/usr/bin/vesk"
MANWIDTH=80 man -l "$target/usr/share/man/man1/vesk.1.gz" >/dev/null

# The tarball, unpacked and run as the README does: a tool that needs no
# shared library at all.
rm -rf "build/vesk-$version-linux-x86_64"
bash .ci/doc-commands.sh run tarball-run
unpacked=$root/build/vesk-$version-linux-x86_64
tool=$unpacked/bin/vesk
[[ -e $unpacked/share/man/man1/vesk.1 ]]
if [[ $(readelf -l "$tool") == *INTERP* ]]; then
  echo "packages: the tarball's vesk is linked dynamically" >&2
  exit 1
fi
check_run "$tool"
for file in README.md manual.md LICENSE THIRD-PARTY-NOTICES licenses/LGPL-3.txt; do
  [[ -e $unpacked/share/doc/vesk/$file ]] ||
    { echo "packages: the tarball lacks $file" >&2; exit 1; }
done
bash .ci/notices.sh build/default "$unpacked" "$tool" "build/default/$sources"

# The zip: vesk.exe, the README, the licence, the notices and the licence
# texts at the top, every text file with CR LF line ends.
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$root/$zip")
for file in vesk.exe README.md manual.md LICENSE THIRD-PARTY-NOTICES licenses/LGPL-3.txt licenses/GPL-3.txt \
    licenses/mingw-w64.copyright; do
  [[ -e $work/zip/$file ]] || { echo "packages: the zip lacks $file" >&2; exit 1; }
done
while IFS= read -r -d '' file; do
  if grep -qv $'\r$' "$file"; then
    echo "packages: $file in the zip has a line that does not end with CR LF" >&2
    exit 1
  fi
done < <(find "$work/zip" -type f ! -name '*.exe' -print0)
bash .ci/notices.sh build/mingw "$work/zip" "$work/zip/vesk.exe" "build/mingw/$sources"
printf '#!/bin/sh\nexec /usr/lib/wine/wine64 %q "$@"\n' "$work/zip/vesk.exe" >"$work/vesk-zip"
chmod +x "$work/vesk-zip"
check_run "$work/vesk-zip" crlf
# The web zip, from the web stage when CI ran it: the site, with its
# licence, notices and licence texts, in one folder that is the site served
# from the build, the third-party sources beside it; its tool, run under node
# through the site's own runner, writes the recorded run.
if [[ -e build/wasm/CMakeCache.txt ]]; then
  mkdir "$work/web"
  (cd "$work/web" && cmake -E tar xf "$root/build/wasm/vesk-$version-web.zip")
  site=$work/web/vesk-$version-web
  for file in index.html vesk.js vesk.wasm vesk-run.js LICENSE THIRD-PARTY-NOTICES licenses/LGPL-3.txt \
      licenses/emscripten.copyright; do
    [[ -e $site/$file ]] || { echo "packages: the web zip lacks $file" >&2; exit 1; }
  done
  bash .ci/notices.sh build/wasm "$site" "$site/vesk.wasm" "build/wasm/$sources"
  # The site that is served, build/wasm/web, is the zip's, file for file: its
  # page links to the licence, the notices and the licence texts beside it.
  if ! diff -r build/wasm/web "$site" >&2; then
    echo "packages: build/wasm/web, the site served, is not the web zip's" >&2
    exit 1
  fi
  printf '#!/bin/sh\nexec node %q %q "$@"\n' "$root/tests/wasm/node_vesk.js" "$site" >"$work/vesk-web"
  chmod +x "$work/vesk-web"
  check_run "$work/vesk-web"
fi

# The arm64 tarball and Debian package, from the 64-bit ARM build when CI
# made one: dpkg cannot install another architecture's package here, so their
# metadata and files are checked and their tools run under qemu-user.
if [[ -e build/aarch64/CMakeCache.txt ]] && command -v qemu-aarch64 >/dev/null; then
  bash .ci/doc-commands.sh run aarch64-tarball
  bash .ci/doc-commands.sh run aarch64-debian-package
  arm_deb=build/aarch64-debian/vesk_${version}_arm64.deb
  [[ $(dpkg-deb -f "$arm_deb" Package Architecture | tr '\n' ' ') == "Package: vesk Architecture: arm64 " ]]
  [[ $(dpkg-deb -f "$arm_deb" Depends) == *libmpfr6* ]]
  check_deb "$arm_deb"
  mkdir "$work/arm64"
  dpkg-deb -x "$arm_deb" "$work/arm64"
  [[ -e $work/arm64/usr/share/man/man1/vesk.1.gz ]]
  [[ $(readelf -h "$work/arm64/usr/bin/vesk") == *AArch64* ]]
  bash .ci/notices.sh build/aarch64-debian "$work/arm64" "$work/arm64/usr/bin/vesk"
  printf '#!/bin/sh\nexec qemu-aarch64 -L /usr/aarch64-linux-gnu %q "$@"\n' "$work/arm64/usr/bin/vesk" >"$work/vesk-arm64"
  chmod +x "$work/vesk-arm64"
  check_run "$work/vesk-arm64"

  mkdir "$work/arm64-tar"
  tar -xzf "build/aarch64/vesk-$version-linux-aarch64.tar.gz" -C "$work/arm64-tar"
  arm_tool=$work/arm64-tar/vesk-$version-linux-aarch64/bin/vesk
  [[ $(readelf -l "$arm_tool") != *INTERP* ]] || { echo "packages: the arm64 tarball's vesk is linked dynamically" >&2; exit 1; }
  bash .ci/notices.sh build/aarch64 "$work/arm64-tar/vesk-$version-linux-aarch64" "$arm_tool" "build/aarch64/$sources"
  printf '#!/bin/sh\nexec qemu-aarch64 %q "$@"\n' "$arm_tool" >"$work/vesk-arm64-static"
  chmod +x "$work/vesk-arm64-static"
  check_run "$work/vesk-arm64-static"
fi

echo "packages: all packages hold and run"
