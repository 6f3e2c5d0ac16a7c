#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The blocks of README.md, docs/manual.md and CONTRIBUTING.md, run as a user
# runs them (.ci/doc-commands.sh), and the pictures of docs/ held to the
# commands that remake them.
#
#   doc_commands_test.sh SOURCE_DIR BUILD_DIR [installable]
#
# A build that cannot be installed (the sanitizers' and the software
# arithmetic's, whose runtimes the notices do not name) leaves out the
# README's install from source and its removal, which the others run.
#
# The commands run in a stand-in for the clone's root, with a home folder of
# its own: its docs/ is a copy of the clone's without the pictures, its
# tools/ the clone's, its build/default the build under test. So nothing of
# the clone or of the user changes, and every picture in docs/ must be made
# anew: a side view byte for byte as committed, a rendered picture at the
# committed picture's size. The scenes' first lines hold the commands that
# remake their pictures; those that no block of the documents runs run here,
# and so do the man page's examples. A picture that needs more than this
# build (the web page's screenshot) is left to the CI stage whose block of
# the documents makes it.
set -euo pipefail
source_dir=$1 build_dir=$2 installable=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-docs.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
problem() { echo "doc_commands_test: $*" >&2; fail=1; }
doc_commands=("$source_dir/.ci/doc-commands.sh")

bash "${doc_commands[@]}" check || fail=1

root=$work/root
mkdir -p "$root/build" "$work/home"
cp -R "$source_dir/docs" "$root/docs"
find "$root/docs" \( -name '*.png' -o -name '*.svg' -o -name '*.inc' \) -delete
ln -s "$source_dir/tools" "$root/tools"
ln -s "$build_dir" "$root/build/default"
export HOME=$work/home

# The commands of every block that this test runs, each block as one text.
covered=$work/covered
: >"$covered"
while read -r id; do
  bash "${doc_commands[@]}" show "$id" >>"$covered"
  echo >>"$covered"
done < <(bash "${doc_commands[@]}" list tests/docs)

cd "$source_dir"
while IFS= read -r scene; do
  # Every camera's right vector follows the picture's width and height.
  awk '/camera *\{/ { open = 1; right = 0 }
       open && /right x\*image_width\/image_height/ { right = 1 }
       open && /\}/ && !/\{/ { if (!right) bad = 1; open = 0 }
       END { exit bad }' "$scene" ||
    problem "$scene: a camera without right x*image_width/image_height"
  # The first comment lines' commands remake the scene's picture.
  remake=$(sed -n 's|^//   \(\./build/default/vesk .*\)$|\1|p; s|^//   \(povray .*\)$|\1|p' "$scene")
  [[ -n $remake ]] || { problem "$scene: its first lines give no commands that remake it"; continue; }
  grep -qxF -- "$(head -n 1 <<<"$remake")" "$covered" && continue
  if ! (cd "$root" && bash -e -c "$remake") >"$work/remake.log" 2>&1; then
    problem "$scene: its commands failed"
    cat "$work/remake.log" >&2
  fi
done < <(find docs -name '*.pov' | sort)

left_out=()
[[ $installable == installable ]] || left_out=(install-from-source remove-from-source)
bash "${doc_commands[@]}" test "$root" "${left_out[@]}" || fail=1

# The man page's examples run too.
while IFS= read -r example; do
  arguments=${example#vesk }
  (cd "$root" && eval "./build/default/vesk $arguments") >/dev/null 2>&1 ||
    problem "docs/vesk.1: the example \"$example\" fails"
done < <(sed -n '/^\.SH EXAMPLES/,/^\.SH /{/^\.nf/,/^\.fi/{/^vesk /p}}' docs/vesk.1 | sed 's/\\-/-/g')

# What the documents install in the home folder, they also remove.
left=$(find "$HOME" -type f)
[[ -z $left ]] || problem "the documents' commands leave in the home folder:"$'\n'"$left"

# Each committed picture is made anew: a side view as committed, a render at
# its size (a PNG's width and height are the 8 bytes from its 17th).
# A picture that needs what this test has not (the web build in a browser)
# is made by the CI stage of the documents' block that names it, which holds
# it there as here.
png_size() { od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' '; }
stage_making() {
  local id stages
  while read -r id stages; do
    [[ ", $stages, " != *", tests/docs, "* ]] || continue
    if bash "${doc_commands[@]}" show "$id" | grep -qF -- "$1"; then
      echo "$stages"
      return 0
    fi
  done < <(sed -n 's/^<!-- command \([a-z0-9-]*\): run by \(.*\) -->$/\1 \2/p' README.md docs/manual.md CONTRIBUTING.md)
  return 1
}
while IFS= read -r picture; do
  made=$root/$picture
  if [[ ! -e $made ]]; then
    if stage=$(stage_making "$picture"); then
      echo "doc_commands_test: $picture is made and held by $stage"
    else
      problem "$picture: no command of the documents or of a scene makes it"
    fi
  elif [[ $picture == *.svg ]]; then
    cmp -s "$picture" "$made" || problem "$picture: not what its command draws"
  elif [[ $(png_size "$picture") != "$(png_size "$made")" ]]; then
    problem "$picture: not the size its command renders"
  fi
done < <(find docs \( -name '*.png' -o -name '*.svg' \) | sort)

# The README's own scene is the one of the picture beside it.
if ! diff <(bash "${doc_commands[@]}" file README.md scene.pov) <(grep -v '^//' docs/scene.pov) >&2; then
  problem "README.md: its scene.pov is not docs/scene.pov"
fi

((fail == 0)) && echo "doc_commands_test: the documents' commands work as written"
exit "$fail"
