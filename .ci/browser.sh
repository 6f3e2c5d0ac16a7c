#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The browser stage of CI: the web page (build/wasm/web) in Debian's chromium,
# headless, driven through chromedriver against the site served on 127.0.0.1,
# and held to the Linux build's bytes (tests/web/browser_test.py says what it
# checks); before it, the README's command that serves the site, run as a user
# types it, and the page's request spellings under node. Runs after the wasm
# stage and the README's test command, whose builds it reuses (it makes them
# when they are missing). The screenshots stay in build/browser (page.png,
# phone.png, and readme.png, from which the developer's guide remakes the
# README's). Arguments go to the browser test: --bench also times the slowest
# search of the native tests.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$SECONDS

bash tools/deps.sh wasm browser
bash .ci/wasm-deps.sh
[[ -e build/wasm/CMakeCache.txt ]] || cmake --preset wasm
cmake --build --preset wasm
[[ -e build/default/CMakeCache.txt ]] || cmake --preset default
cmake --build --preset default

mkdir -p build/browser
site=build/wasm/web

# The README's command that serves the site, run from the clone's root in a
# process group of its own: 127.0.0.1:8000, free before, must then give every
# file of the site as it is.
if (exec 3<>/dev/tcp/127.0.0.1/8000) 2>/dev/null; then
  echo "browser stage: something already answers on 127.0.0.1:8000, where the README serves the site;" \
    "stop it and run the stage again" >&2
  exit 1
fi
setsid bash .ci/doc-commands.sh run web-serve >build/browser/serve.log 2>&1 &
server=$!
trap 'kill -- -"$server" 2>/dev/null || true' EXIT
if ! /usr/bin/python3 - "$site" <<'CLIENT'; then
import pathlib, sys, time, urllib.request
site, url = pathlib.Path(sys.argv[1]), 'http://127.0.0.1:8000/'
def get(name):
    with urllib.request.urlopen(url + name, timeout=10) as answer:
        return answer.read()
for attempt in range(100):
    try:
        index = get('')
        break
    except OSError:
        time.sleep(0.1)
else:
    sys.exit("browser stage: the README's serve command gives nothing at " + url)
files = sorted(path.relative_to(site).as_posix() for path in site.rglob('*') if path.is_file())
for name in files:
    if (index if name == 'index.html' else get(name)) != (site / name).read_bytes():
        sys.exit("browser stage: the README's serve command gives another " + name)
print("browser stage: the README's serve command gives the %d files of the site at %s" % (len(files), url))
CLIENT
  cat build/browser/serve.log >&2
  exit 1
fi
kill -- -"$server" 2>/dev/null || true
wait "$server" || true
trap - EXIT

timeout 120 node --test tests/web/
# Debian's selenium is a module of Debian's own python. Each wait of the test
# has its own limit; the whole run has this one.
timeout 900 /usr/bin/python3 tests/web/browser_test.py --site "$site" --vesk build/default/vesk \
  --work build/browser --readme-shot build/browser/readme.png "$@"

# The README's screenshot is remade from this stage's by the command of the
# developer's guide; run in a stand-in for the clone's root, it must give a
# picture of the committed one's size (a PNG's width and height are the 8
# bytes from its 17th).
png_size() { od -An -tu1 -j16 -N8 "$1" | tr -s ' \n' ' '; }
stand_in=$(mktemp -d)
trap 'rm -rf "$stand_in"' EXIT
mkdir "$stand_in/build" "$stand_in/docs"
ln -s "$PWD/build/browser" "$stand_in/build/browser"
remake=$(bash .ci/doc-commands.sh show browser-screenshot)
(cd "$stand_in" && bash -e -c "$remake")
if [[ $(png_size "$stand_in/docs/browser.png") != "$(png_size docs/browser.png)" ]]; then
  echo "browser stage: docs/browser.png is not the size of the screenshot that remakes it" >&2
  exit 1
fi
echo "browser stage: $((SECONDS - started)) s"
