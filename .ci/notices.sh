#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Checks one packaged tool against the record of its link (part of the
# packaging stage of CI):
#   notices.sh BUILD_DIR UNPACKED_DIR TOOL [sources.tar]
# - the link pulled in no library that the notices leave unnamed, and
#   THIRD-PARTY-NOTICES in the package names every component of the record;
# - the packaged tool holds no path of the machine that built it;
# - when the record holds a statically linked LGPL library, the sources
#   archive holds, for each, the Debian source package of exactly the
#   linked version, every file its .dsc names with the right checksum.
set -euo pipefail
build=$1 unpacked=$2 tool=$3 sources=${4:-}
record=$build/third-party/linked-libraries.txt
fail() { echo "notices: $build: $*" >&2; exit 1; }

[[ -s $record ]] || fail "no record of the link"
if [[ -e $build/third-party/UNNAMED ]]; then
  fail "the link pulled in libraries that the notices do not name: $(cat "$build/third-party/UNNAMED")"
fi
notices=$(find "$unpacked" -name THIRD-PARTY-NOTICES | head -n 1)
[[ -n $notices ]] || fail "the package holds no THIRD-PARTY-NOTICES"
table=$(dirname "$0")/../packaging/third_party.cmake
while IFS='|' read -r component file _; do
  name=$(sed -n "s/^set(vesk_${component}_NAME \"\(.*\)\")$/\1/p" "$table")
  grep -qF "$name" "$notices" || fail "THIRD-PARTY-NOTICES does not name $name ($file)"
  base=$(basename "$(readlink -f "$file")")
  [[ $file == *.so* ]] || base=$(basename "$file")
  grep -qF "$base" "$notices" || fail "THIRD-PARTY-NOTICES does not name $base"
done <"$record"

root=$(cd "$(dirname "$0")/.." && pwd)
if strings -a "$tool" | grep -F -e "$root" -e "$HOME/" >/dev/null; then
  fail "$tool holds a path of this machine: $(strings -a "$tool" | grep -F -e "$root" -e "$HOME/" | head -n 3)"
fi

# The statically linked LGPL libraries' sources, at the linked versions.
wanted=$(awk -F'|' '$10 == "ON" { print $5 "=" $6; print $7 "=" $8 }' "$record" | sort -u)
if [[ -z $wanted ]]; then
  [[ -z $sources ]] || [[ ! -e $sources ]] || fail "a sources archive for a tool that links no LGPL library statically"
  echo "notices: $build: every linked library named; no build path; no LGPL library linked statically"
  exit 0
fi
[[ -n $sources && -e $sources ]] || fail "no third-party sources archive beside the package"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xf "$sources" -C "$work"
dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d)
for entry in $wanted; do
  source=${entry%%=*} version=${entry#*=}
  plain=${version#*:}
  if [[ -e $dir/${source}_$plain.dsc ]]; then
    [[ $(sed -n 's/^Version: //p' "$dir/${source}_$plain.dsc") == "$version" ]] ||
      fail "${source}_$plain.dsc is not version $version"
    (cd "$dir" && sed -n '/^Checksums-Sha256:/,/^[^ ]/{s/^ \([0-9a-f]*\) [0-9]* \(.*\)$/\1  \2/p}' \
      "${source}_$plain.dsc" | sha256sum --quiet -c -) || fail "${source} $version: a file is missing or damaged"
  elif [[ -e $dir/${source}-source_${plain}_all.deb ]]; then
    [[ $(dpkg-deb -f "$dir/${source}-source_${plain}_all.deb" Version) == "$version" ]] ||
      fail "${source}-source is not version $version"
  else
    fail "the sources archive lacks $source $version"
  fi
done
[[ -e $dir/vesk-$(sed -n 's/^project(vesk VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")-source.tar.gz ]] ||
  fail "the sources archive lacks vesk's own source"
echo "notices: $build: every linked library named; no build path; sources at the linked versions"
