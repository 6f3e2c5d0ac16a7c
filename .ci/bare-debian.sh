#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The README's two set-up commands, proven from nothing. A minimal Debian
# system (mmdebstrap's minbase variant, with only git, ca-certificates and
# sudo added) is built afresh from this machine's Debian apt sources, and
# this commit is cloned into two copies of it. The commands run exactly as
# README.md and CONTRIBUTING.md write them (.ci/readme.sh,
# .ci/doc-commands.sh), answering apt's questions as a user does:
#
#   - as root: the run command writes the cone.inc that "A run" of the
#     manual shows and builds nothing but the tool; on the system it set up,
#     the README's Debian package commands build and install the package,
#     whose vesk writes the same cone.inc, and remove it again; then the
#     test command passes with none of its tests failed or skipped;
#   - as an ordinary user: without sudo, the run command fails with the line
#     to run as root and installs nothing; with sudo it installs through
#     sudo and writes the same cone.inc; run again, it installs nothing. The
#     set-up by hand of CONTRIBUTING.md works and leaves the test command's
#     set-up nothing to install. (The test command itself runs as root
#     alone: built once more as a user it would take CI past its time, and
#     tests/setup proves that a run names each test it skips.)
#
# Everything lives in one temporary folder, removed on every exit. Each step
# runs in mount and PID namespaces of its own, so its mounts (/proc, /sys,
# /dev) and its processes end with it. Needs root (or sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $(id -u) == 0 ]] || exec sudo bash "$0" "$@"
started=$SECONDS

commands=$(bash .ci/readme.sh commands)
run_command=${commands%%$'\n'*} test_command=${commands#*$'\n'}
package_command=$(bash .ci/doc-commands.sh show debian-package)
install_command=$(bash .ci/doc-commands.sh show debian-install)
remove_command=$(bash .ci/doc-commands.sh show debian-remove)
shown=$(bash .ci/readme.sh cone.inc && echo x)  # the x keeps the last newline
shown=${shown%x}

work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-bare.XXXXXX")
child="" tailer="" builder=""
cleanup() {
  # mmdebstrap undoes its own mounts when told to stop. unshare ignores
  # SIGTERM while it waits; killed, it takes its namespaces' processes with
  # it.
  [[ -z $builder ]] || kill -TERM "$builder" 2>/dev/null || true
  [[ -z $child ]] || kill -KILL "$child" 2>/dev/null || true
  [[ -z $tailer ]] || kill "$tailer" 2>/dev/null || true
  wait 2>/dev/null || true
  # The steps' mounts live only in their namespaces; should one show here
  # all the same, it is undone before anything is removed.
  awk -v top="$work" '$5 == top || index($5, top "/") == 1 { print $5 }' /proc/self/mountinfo |
    sort -r | xargs -r umount -l
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# This machine's Debian sources, one-line and deb822 files alike.
sources=()
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [[ -e $file ]] && grep -q '^[^#]*debian' "$file" && sources+=("$file")
done
((${#sources[@]})) || { echo "bare-debian: no Debian apt sources on this machine" >&2; exit 1; }
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
# In the background, so that a signal to this script is handled at once.
mmdebstrap --quiet --variant=minbase --include=git,ca-certificates,sudo "$suite" "$work/base" \
  "${sources[@]}" &
builder=$!
wait "$builder"
builder=""
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n' "$(hostname)" >"$work/base/etc/hosts"
git bundle create --quiet "$work/base/srv/vesk.bundle" HEAD
chmod 644 "$work/base/srv/vesk.bundle"
cp -a "$work/base" "$work/user"
mv "$work/base" "$work/root"
echo "bare-debian: minimal $suite systems built ($((SECONDS - started)) s)"

# enter SYSTEM USER LOG LINE: runs the shell command LINE in SYSTEM as USER,
# logged in, from the home folder; its output is shown and kept in LOG.
# Returns LINE's status.
enter() {
  local system=$work/$1 status=0
  printf '%s\n' "$4" >"$system/srv/step.sh"
  : >"$3"
  unshare --mount --pid --fork --kill-child -- bash -c '
    set -e
    mount --bind "$1" "$1"
    mount -t proc proc "$1/proc"
    mount -t sysfs sysfs "$1/sys"
    mount --rbind /dev "$1/dev"
    mount -t tmpfs -o mode=1777 shm "$1/dev/shm"
    exec chroot "$1" /usr/sbin/runuser -l "$2" -c "bash /srv/step.sh"' enter "$system" "$2" \
    >"$3" 2>&1 </dev/null &
  child=$!
  tail -n +1 -f --pid="$child" "$3" &
  tailer=$!
  wait "$child" || status=$?
  wait "$tailer" || true
  child="" tailer=""
  return "$status"
}

fail() { echo "bare-debian: $*" >&2; exit 1; }

# same_cone SYSTEM FILE: FILE in SYSTEM is the cone.inc that "A run" shows.
same_cone() {
  local file=$work/$1$2
  [[ -e $file ]] || fail "$1: no $2 was written"
  local written
  written=$(cat "$file" && echo x)
  [[ ${written%x} == "$shown" ]] || fail "$1: $2 differs from the cone.inc \"A run\" shows"
}

logs=$work/logs
mkdir "$logs"

# As root: the run command, then the test command.
clone='git -c advice.detachedHead=false clone --quiet /srv/vesk.bundle vesk'
enter root root "$logs/clone" "$clone"
enter root root "$logs/root-run" "cd vesk && $run_command" ||
  fail "root: the run command failed: $run_command"
same_cone root /root/vesk/cone.inc
[[ ! -e $work/root/root/vesk/build/default/tests/run_test ]] ||
  fail "root: the run command built the tests too"
echo "bare-debian: as root, the run command wrote the shown cone.inc ($((SECONDS - started)) s)"
enter root root "$logs/root-package" "cd vesk && $package_command" ||
  fail "root: the package command failed: $package_command"
enter root root "$logs/root-install" "cd vesk && $install_command" ||
  fail "root: the install command failed: $install_command"
enter root root "$logs/root-installed" \
  'mkdir installed && cd installed && command -v vesk && vesk /R2 /R3 /L10 /Ocone.inc' ||
  fail "root: the installed vesk failed"
grep -qx /usr/bin/vesk "$logs/root-installed" || fail "root: the package put no vesk in /usr/bin"
same_cone root /root/installed/cone.inc
enter root root "$logs/root-remove" "{ $remove_command; } < <(yes) && ! command -v vesk" ||
  fail "root: the remove command failed: $remove_command"
echo "bare-debian: as root, the package was built and installed, its vesk wrote the" \
  "shown cone.inc, and it was removed ($((SECONDS - started)) s)"
enter root root "$logs/root-test" "cd vesk && $test_command" ||
  fail "root: the test command failed: $test_command"
grep -qE '^100% tests passed, 0 tests failed out of [0-9]+$' "$logs/root-test" ||
  fail "root: the test command's summary shows failed tests"
! grep -qE '^The following tests did not run:|^Skipped tests' "$logs/root-test" ||
  fail "root: the test command skipped tests"
echo "bare-debian: as root, the test command passed with none skipped ($((SECONDS - started)) s)"

# As an ordinary user, first without sudo, then with it.
enter user root "$logs/user-add" 'useradd --create-home --shell /bin/bash newcomer'
enter user newcomer "$logs/user-clone" "$clone"
if enter user newcomer "$logs/user-refused" "cd vesk && $run_command"; then
  fail "user: the run command succeeded with nothing to build with"
fi
grep -q '^  apt-get update && apt-get install -y --no-install-recommends ' "$logs/user-refused" ||
  fail "user: without sudo, the run command did not give the line to run as root"
enter user root "$logs/user-sudo" \
  'echo "newcomer ALL=(ALL:ALL) NOPASSWD: ALL" >/etc/sudoers.d/newcomer &&
   chmod 440 /etc/sudoers.d/newcomer'
enter user newcomer "$logs/user-run" "cd vesk && $run_command" ||
  fail "user: the run command failed with sudo: $run_command"
grep -q '^tools/deps.sh: installing from Debian' "$logs/user-run" ||
  fail "user: the run command installed nothing"
same_cone user /home/newcomer/vesk/cone.inc
enter user newcomer "$logs/user-again" "cd vesk && $run_command" ||
  fail "user: the run command failed the second time"
! grep -q '^tools/deps.sh: ' "$logs/user-again" || fail "user: the second run had something to install"
same_cone user /home/newcomer/vesk/cone.inc
echo "bare-debian: as a user with sudo, the run command wrote the shown cone.inc ($((SECONDS - started)) s)"

# As that user, CONTRIBUTING.md's set-up by hand: the tool's packages are
# there by then, the tests' are added.
enter user newcomer "$logs/user-by-hand-build" "cd vesk && { $(bash .ci/doc-commands.sh show by-hand-build); } < <(yes)" ||
  fail "user: the set-up by hand of the build failed"
enter user newcomer "$logs/user-by-hand-test" "cd vesk && { $(bash .ci/doc-commands.sh show by-hand-test); } < <(yes)" ||
  fail "user: the set-up by hand of the tests failed"
echo "bare-debian: as a user, the set-up by hand worked ($((SECONDS - started)) s)"


# The packages installed by hand are all that the test command would
# install: its set-up finds nothing missing.
enter user newcomer "$logs/user-by-hand-enough" "cd vesk && bash tools/deps.sh test" ||
  fail "user: after the set-up by hand, the test command's set-up failed"
! grep -q '^tools/deps.sh: ' "$logs/user-by-hand-enough" ||
  fail "user: after the set-up by hand, the test command had something to install"
echo "bare-debian: as a user, the set-up by hand holds what the tests need ($((SECONDS - started)) s)"
