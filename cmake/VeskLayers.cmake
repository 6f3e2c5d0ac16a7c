# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The libraries under src/ are layers. At the bottom, side by side, arith (the
# extended arithmetic) and platform (what differs between systems); geometry
# on arith and platform; report and picture on geometry; output on geometry
# and report; files (the safe replacement of output files) on platform; app
# on top of them all, and main above app. A layer's headers are included as
# "<layer>/<header>.h", and each layer gets an include root of its own that
# holds its folder and nothing else: a file sees the headers of its own layer
# and of the layers its target links, so an include of a layer it does not
# link (one above it) fails to compile.
#
# vesk_layer(<target> <layer>) makes the root in the build tree, with the
# layer's source folder linked into it, and puts it on <target>'s include path
# and on that of everything linking <target>.
function(vesk_layer target layer)
  set(root ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${layer} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
