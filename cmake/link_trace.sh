#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Runs one link whose linker was given --trace, keeping the names of the
# files it loaded, which the linker prints on the standard output, in a file
# (the record the third-party notices are written from; see
# cmake/VeskNotices.cmake). Usage: link_trace.sh RECORD LINK-COMMAND...
set -euo pipefail
record=$1
shift
"$@" >"$record.new"
mv "$record.new" "$record"
