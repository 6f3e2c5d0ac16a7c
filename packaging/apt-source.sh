#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Downloads Debian source packages (the .dsc and the tarballs it names)
# through apt alone, leaving the machine's apt configuration as it is: a
# private apt state carries deb-src twins of the machine's Debian entries
# (deb822 .sources files and one-line .list files alike).
#
#   apt-source.sh STATE DEST PACKAGE[=VERSION]...
#
# STATE is the private apt state's folder, DEST the folder the files land in;
# files already there with the right checksum are kept. A source package the
# archive lists but does not serve (a mirror may carry a security update's
# binaries only) is taken, where Debian builds one, from its PACKAGE-source
# binary package of the same version, which holds that version's whole
# source. Exits non-zero when neither can be had.
set -euo pipefail
state=$1
dest=$2
shift 2

rm -rf "$state/sources.list.d"
mkdir -p "$state/sources.list.d" "$state/lists/partial" "$state/cache/archives/partial" "$dest"
for file in /etc/apt/sources.list.d/*.sources; do
  [[ -e $file ]] || continue
  grep -q 'debian' "$file" || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$file" >"$state/sources.list.d/$(basename "$file")"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ -e $file ]] || continue
  sed -nE 's/^deb (.*debian.*)/deb-src \1/p' "$file" >>"$state/sources.list.d/vesk-src.list"
done
aptopts=(-o "Dir::Etc::SourceList=/dev/null"
         -o "Dir::Etc::SourceParts=$state/sources.list.d"
         -o "Dir::State::Lists=$state/lists"
         -o "Dir::Cache=$state/cache"
         -o "APT::Sandbox::User=root")
apt-get "${aptopts[@]}" -qq update
cd "$dest"
for wanted in "$@"; do
  if apt-get "${aptopts[@]}" -q source --download-only "$wanted"; then
    continue
  fi
  name=${wanted%%=*}
  echo "apt-source: $wanted is not served as a source package; trying $name-source" >&2
  apt-get -o "APT::Sandbox::User=root" -q download "$name-source${wanted#"$name"}"
done
