#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Draws docs/shape.svg, the README's picture of what the signs of the radii,
# A and B do to a hypercone: six side views that the tool draws (/V), side by
# side, each under the switches that made it.
#
#   bash tools/shape-picture.sh [TOOL]   TOOL defaults to ./build/default/vesk
#
# Each side view is nested whole, scaled to a third of the picture's width;
# its ids get a prefix of their own, so that the picture's ids stay unique.
set -euo pipefail
cd "$(dirname "$0")/.."
tool=${1:-./build/default/vesk}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Switches, then the caption's second line, for each panel in reading order.
panels=(
  "/R2 /R3|both radii positive: above the waist"
  "/R-2 /R-3|both negative: below the waist"
  "/R-2 /R3|opposite signs: across the waist"
  "/R-2 /R3 /A1.8|A is the waist's radius"
  "/R-2 /R3 /B0.6|a smaller B: flatter, shorter"
  "/R-2 /R3 /B2.5|a larger B: steeper, longer"
)
columns=3 width=480 height=314 caption=46
rows=$(((${#panels[@]} + columns - 1) / columns))
total_width=$((columns * width)) total_height=$((rows * (height + caption)))

{
  echo '<?xml version="1.0" encoding="UTF-8" standalone="no"?>'
  echo "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"$total_width\"" \
    "height=\"$total_height\" viewBox=\"0 0 $total_width $total_height\"" \
    'font-family="sans-serif">'
  echo '<title>How the signs of the radii, A and B change a hypercone</title>'
  echo "<rect width=\"$total_width\" height=\"$total_height\" fill=\"#ffffff\"/>"
  for index in "${!panels[@]}"; do
    switches=${panels[index]%%|*} meaning=${panels[index]#*|}
    read -ra arguments <<<"$switches"
    "$tool" "${arguments[@]}" /O"$work/piece.inc" /V"$work/piece.svg" >/dev/null
    x=$((index % columns * width)) y=$((index / columns * (height + caption)))
    echo "<text x=\"$((x + width / 2))\" y=\"$((y + 20))\" text-anchor=\"middle\"" \
      "font-size=\"18\" font-weight=\"bold\" fill=\"#222222\">vesk $switches</text>"
    echo "<text x=\"$((x + width / 2))\" y=\"$((y + 40))\" text-anchor=\"middle\"" \
      "font-size=\"16\" fill=\"#222222\">$meaning</text>"
    # The side view's own root element, placed and scaled by its new size.
    sed -e '1{/^<?xml /d}' \
      -e "s/^<svg \\(.*\\) width=\"[0-9.]*\" height=\"[0-9.]*\"/<svg \\1 x=\"$x\" y=\"$((y + caption))\" width=\"$width\" height=\"$height\"/" \
      -e "s/ id=\"/ id=\"panel$((index + 1))-/g" "$work/piece.svg"
  done
  echo '</svg>'
} >"$work/shape.svg"
mv "$work/shape.svg" docs/shape.svg
