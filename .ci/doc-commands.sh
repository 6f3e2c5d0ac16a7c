#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The blocks of README.md, docs/manual.md and CONTRIBUTING.md. A block of
# shell commands is indented (four blanks), one command a line, typed from
# the clone's root; a file is fenced. A comment line before each block, with
# only blank lines between, says what it is:
#
#   <!-- command ID: run by STAGE, STAGE -->   commands, run by these stages
#   <!-- file NAME -->                         a file the reader saves as NAME
#   <!-- file NAME from ID -->                 the whole file that command ID writes
#   <!-- excerpt NAME from ID -->              lines of such a file ("..." for
#                                              those left out); without "from
#                                              ID", of a file in the clone
#   <!-- console ID -->                        lines that command ID prints
#
# A STAGE is a CI script that takes the block from the document (through
# `doc-commands.sh run ID` or `show ID`; the README's first two through
# `readme.sh commands`) or tests/docs, the documents' own test, which runs
# its blocks with `doc-commands.sh test ROOT`. ID is unique in the three
# documents, and a file's NAME stands in backquotes in the text before it.
#
#   bash .ci/doc-commands.sh check       every block is marked, every stage
#                                        named takes its blocks, every file
#                                        is named; says where it is not
#   bash .ci/doc-commands.sh show ID     prints the commands of block ID
#   bash .ci/doc-commands.sh run ID      runs them from the clone's root
#   bash .ci/doc-commands.sh list STAGE  the IDs that STAGE runs
#   bash .ci/doc-commands.sh test ROOT [ID...]
#                                        runs, in ROOT (a stand-in for the
#                                        clone's root), each document's blocks
#                                        for tests/docs in order, but those
#                                        IDs: saves each reader's file, runs
#                                        each command and compares each file,
#                                        excerpt and console with what it wrote
#   bash .ci/doc-commands.sh file DOCUMENT NAME
#                                        prints the file NAME that DOCUMENT
#                                        shows for the reader to save
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
documents=(README.md docs/manual.md CONTRIBUTING.md)
me=".ci/doc-commands.sh"

blocks=$(mktemp -d)
trap 'rm -rf "$blocks"' EXIT

# Writes each block's text to $blocks/N and a line "N DOCUMENT LINE MARKER"
# to $blocks/index, in document order; MARKER is the comment's text, or
# "none". A marker that no block follows gets an empty block listed in
# $blocks/orphans; a fence that never closes, the marker "unclosed".
# (Plain POSIX awk: Debian's minimal systems have mawk.)
touch "$blocks/index" "$blocks/orphans"
for document in "${documents[@]}"; do
  awk -v out="$blocks" -v document="$document" -v count="$(wc -l <"$blocks/index")" '
    function emit(at, text, orphan) {
      ++count
      printf "%s", text > (out "/" count)
      close(out "/" count)
      print count, document, at, (marker == "" ? "none" : marker) >> (out "/index")
      if (orphan) print count >> (out "/orphans")
      marker = ""
    }
    function end_indented() {
      if (indented) { emit(start, body, 0); indented = 0 }
    }
    function drop_marker() {
      if (marker != "") emit(marker_line, "", 1)
    }
    BEGIN { blank = 1 }
    fence != "" {
      closing = $0
      sub(/^ */, "", closing)
      sub(/[ \t]*$/, "", closing)
      if (closing == fence) { emit(start, body, 0); fence = "" }
      else body = body $0 "\n"
      next
    }
    /^ *(```|~~~)/ {
      end_indented()
      fence = ($0 ~ /^ *```/) ? "```" : "~~~"
      start = FNR; body = ""; blank = 0
      next
    }
    /^    / && (blank || indented) {
      if (!indented) { indented = 1; start = FNR; body = ""; pending = "" }
      body = body pending substr($0, 5) "\n"; pending = ""
      blank = 0
      next
    }
    /^[ \t]*$/ { if (indented) pending = pending "\n"; blank = 1; next }
    {
      end_indented()
      drop_marker()
      if ($0 ~ /^<!-- (command|file|excerpt|console) .* -->$/) {
        marker = substr($0, 6, length($0) - 9); marker_line = FNR
      }
      blank = 0
    }
    END {
      end_indented()
      if (fence != "") { marker = "unclosed"; emit(start, body, 0) }
      drop_marker()
    }
  ' "$document"
done

# The commands of block ID; fails when there is no such block.
commands_of() {
  local number document line marker
  while read -r number document line marker; do
    if [[ $marker =~ ^command\ ([a-z0-9-]+): ]] && [[ ${BASH_REMATCH[1]} == "$1" ]]; then
      cat "$blocks/$number"
      return 0
    fi
  done <"$blocks/index"
  echo "$me: no command block $1 in ${documents[*]}" >&2
  return 1
}

# Where block ID stands, as DOCUMENT:LINE.
place_of() {
  awk -v id="$1" '$4 == "command" && $5 == id ":" { print $2 ":" $3; exit }' "$blocks/index"
}

# Runs the commands of block ID in the current folder, as a user pastes them:
# one after the other, stopping at the first that fails.
run_block() {
  local text
  text=$(commands_of "$1")
  echo "$me: $(place_of "$1"): $1"
  sed 's/^/  + /' <<<"$text"
  bash -e -o pipefail -c "$text"
}

# The stages a command marker names, one a line.
stages_of() { sed -n 's/^command [a-z0-9-]*: run by //p' <<<"$1" | tr ',' '\n' | sed 's/^ *//'; }

fail=0
problem() { echo "$1: $2" >&2; fail=1; }

check() {
  local number document line marker seen=" " text before name id stage
  while read -r number document line marker; do
    text=$(cat "$blocks/$number")
    if grep -qx "$number" "$blocks/orphans"; then
      problem "$document:$line" "the comment <!-- $marker --> is followed by no block"
      continue
    fi
    case $marker in
      command\ *)
        if [[ ! $marker =~ ^command\ ([a-z0-9-]+):\ run\ by\ (.+)$ ]]; then
          problem "$document:$line" "a command block's comment must read <!-- command ID: run by STAGE -->"
          continue
        fi
        id=${BASH_REMATCH[1]}
        [[ $seen != *" $id "* ]] || problem "$document:$line" "a second command block $id"
        seen+="$id "
        sed -n "${line}p" "$document" | grep -q '^    ' ||
          problem "$document:$line" "command block $id is not an indented block"
        while read -r stage; do
          if [[ $stage == tests/docs ]]; then continue; fi
          if [[ ! -f $stage ]]; then
            problem "$document:$line" "command block $id names $stage, which does not exist"
          elif ! grep -qE "doc-commands\.sh (run|show) $id\b" "$stage" &&
               ! { [[ $id == run-command || $id == test-command ]] && grep -q 'readme\.sh commands' "$stage"; }; then
            problem "$document:$line" "$stage does not take command block $id from the document"
          fi
        done < <(stages_of "$marker")
        ;;
      file\ *|excerpt\ *)
        name=${marker#* } name=${name%% *}
        sed -n "${line}p" "$document" | grep -qE '^ {0,3}(```|~~~)' ||
          problem "$document:$line" "the file $name is not a fenced block"
        # The text just before the block names it.
        sed -n "$((line > 12 ? line - 12 : 1)),$((line - 1))p" "$document" | grep -v '^<!--' |
          grep -qF "\`$name\`" ||
          problem "$document:$line" "the text before the file block does not name \`$name\`"
        ;;
      console\ *) ;;
      unclosed) problem "$document:$line" "a fenced block that does not end" ;;
      none)
        if sed -n "${line}p" "$document" | grep -q '^    '; then
          problem "$document:$line" "a command block without <!-- command ID: run by STAGE -->"
        else
          problem "$document:$line" "a fenced block without <!-- file NAME -->, <!-- excerpt NAME --> or <!-- console ID -->"
        fi
        ;;
      *) problem "$document:$line" "a block marked <!-- $marker -->, which says nothing this script knows" ;;
    esac
  done <"$blocks/index"
  # The README's run and test commands are its first two blocks.
  [[ $(awk '$2 == "README.md" { print $4 " " $5 }' "$blocks/index" | head -n 2 | tr '\n' ' ') == \
    "command run-command: command test-command: " ]] ||
    problem README.md "its first two blocks must be command run-command and command test-command"
  ((fail == 0)) && echo "$me: every block of ${documents[*]} is marked, and every command is run"
  return "$fail"
}

# The lines of a shown block that FILE lacks: every line but blank ones and
# "..." must be one of FILE's, which is split at carriage returns too (a
# console's progress line) and read without trailing blanks.
missing_lines() {
  local shown=$1 file=$2
  awk 'NR == FNR { gsub(/\r/, "\n"); n = split($0, parts, "\n")
                   for (i = 1; i <= n; i++) { line = parts[i]; sub(/ +$/, "", line); have[line] = 1 }
                   next }
       { line = $0; sub(/ +$/, "", line); probe = line; gsub(/^ +| +$/, "", probe) }
       probe != "" && probe != "..." && !(line in have) { print "  " line }' "$file" "$shown"
}

# The documents' blocks for tests/docs, run in ROOT in document order: each
# reader's file is saved, each command run (its output kept for the console
# blocks after it, and shown when it fails or the ray tracer has doubts),
# each whole file, excerpt and console compared with what was written.
test_in() {
  local root=$1 number document line marker name id output lacking
  local left_out=" ${*:2} "
  mkdir "$blocks/out"
  while read -r number document line marker; do
    case $marker in
      file\ *\ from\ *)
        name=${marker#file } name=${name%% from *}
        if ! cmp -s "$blocks/$number" "$root/$name"; then
          problem "$document:$line" "$name is not what the command before it writes"
          diff "$blocks/$number" "$root/$name" | head -n 20 >&2 || true
        fi
        ;;
      file\ *)
        name=${marker#file }
        mkdir -p "$(dirname "$root/$name")"
        cp "$blocks/$number" "$root/$name"
        ;;
      excerpt\ *|console\ *)
        if [[ $marker == console\ * ]]; then
          id=${marker#console } name="the output of $id" output=$blocks/out/$id
        else
          name=${marker#excerpt } name=${name%% from *} output=$root/$name
        fi
        [[ -e $output ]] || { problem "$document:$line" "nothing wrote $name"; continue; }
        lacking=$(missing_lines "$blocks/$number" "$output")
        [[ -z $lacking ]] || problem "$document:$line" "$name lacks the lines"$'\n'"$lacking"
        ;;
      command\ *)
        id=${marker#command } id=${id%%:*}
        stages_of "$marker" | grep -qx tests/docs || continue
        if [[ $left_out == *" $id "* ]]; then echo "$me: $document:$line: $id left out"; continue; fi
        output=$blocks/out/$id
        if ! (cd "$root" && run_block "$id") >"$output" 2>&1; then
          problem "$document:$line" "command block $id failed; the end of its output:"
          tr '\r' '\n' <"$output" | grep -v '^Rendered [0-9]* of ' | tail -n 40 >&2
        elif grep -qE 'Warning:|Possible Parse Error' "$output"; then
          problem "$document:$line" "the ray tracer has doubts about command block $id:"
          grep -E 'Warning:|Possible Parse Error' "$output" >&2
        fi
        ;;
    esac
  done <"$blocks/index"
  return "$fail"
}

# The first file block NAME of DOCUMENT.
file_of() {
  local number document line marker
  while read -r number document line marker; do
    if [[ $document == "$1" && $marker == "file $2" ]]; then cat "$blocks/$number"; return 0; fi
  done <"$blocks/index"
  echo "$me: $1 shows no file $2" >&2
  return 1
}

case ${1:-} in
  check) check ;;
  show) commands_of "${2:?}" ;;
  run) run_block "${2:?}" ;;
  list)
    while read -r number document line marker; do
      [[ $marker == command\ * ]] && stages_of "$marker" | grep -qx "${2:?}" &&
        { id=${marker#command }; echo "${id%%:*}"; }
    done <"$blocks/index"
    ;;
  test) test_in "${2:?}" "${@:3}" ;;
  file) file_of "${2:?}" "${3:?}" ;;
  *) echo "usage: bash $me check|show ID|run ID|list STAGE|test ROOT [ID...]|file DOCUMENT NAME" >&2; exit 2 ;;
esac
