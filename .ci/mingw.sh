#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The Windows stage of CI: cross-builds the static vesk.exe and its zip
# (preset mingw, with GMP and MPFR cross-built once into build/mingw-deps),
# checks that it needs no DLL beyond the system's own, and proves it under
# Wine against the Linux build in build/default: the recorded runs, failed
# writes under a size limit and a seeded table of requests
# (windows_compare). Wine runs headless in a prefix of its own
# (.ci/wine-env.sh).
#
#   VESK_WINDOWS_REQUESTS  number of random requests (default 1500)
#   VESK_WINDOWS_SEED      their seed (default 20261223)
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

# The build and the zip, as the README writes them.
bash .ci/doc-commands.sh run windows-zip
exe=build/mingw/vesk.exe

# Only the system's own DLLs may be imported.
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort -u)
for dll in $dlls; do
  case ${dll,,} in
    kernel32.dll | msvcrt.dll) ;;
    *) echo "vesk.exe imports $dll, which is not part of Windows" >&2; exit 1 ;;
  esac
done

# The Linux build to compare with, and the comparison program.
[[ -e build/default/CMakeCache.txt ]] || cmake --preset default
cmake --build build/default -j 8 --target vesk windows_compare

# Wine, with no display and no downloads of its optional parts.
source .ci/wine-env.sh
wine64=/usr/lib/wine/wine64
# Wine's helper processes inherit this script's output; end them with it.
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
[[ -d $WINEPREFIX/drive_c ]] || "$wine64" wineboot -i
# One server for all runs, started outside any run's size limit: end a server
# left from before (wineboot's), then keep one running.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
/usr/lib/wine/wineserver -p

build/default/tests/windows/windows_compare \
  --linux build/default/vesk --runner "$wine64" --exe "$exe" --golden tests/golden \
  --requests "${VESK_WINDOWS_REQUESTS:-1500}" --seed "${VESK_WINDOWS_SEED:-20261223}" --jobs 8 \
  --work "$PWD/build/mingw/compare"
echo "mingw stage: $((SECONDS - started)) s"
