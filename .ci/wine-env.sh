# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Sourced by the CI stages that run vesk.exe: Wine headless, in a prefix of
# their own, with no downloads of Wine's optional parts. The prefix lives
# outside the source tree, because it holds a link to the root of the file
# system (drive Z:) that a recursive search of the tree would follow. It is
# kept between runs, one per checkout, so only the first run creates it.
#
#   VESK_WINEPREFIX  the prefix to use instead
wine_checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
wine_key=$(printf '%s' "$wine_checkout" | md5sum | cut -c1-12)
export WINEPREFIX=${VESK_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/vesk/wineprefix-$wine_key}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$(dirname "$WINEPREFIX")"
