# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The web build's site: the tool as a WebAssembly module (vesk.wasm and its
# JavaScript, vesk.js) beside the files of web/ (the page and the runner
# web/vesk-run.js, whose opening comment is the module's contract), all in
# build/wasm/web, which installs (and so zips) as it stands. The site holds
# its own LICENSE, THIRD-PARTY-NOTICES and licence texts (licenses/), which
# the page links to: the notices and texts are copied in after each link of
# the tool, from those the link has just written (cmake/VeskNotices.cmake),
# which the zip installs too.
#
# The module is made to be run by web/vesk-run.js, once per instance, in a
# Web Worker or under node: a factory function (createVeskModule) instead of
# a run at load, main called with callMain, the file system (FS) at hand for
# the declaration and picture files, the runtime ended after main (its
# streams flushed), memory that grows as a large lattice needs, and no
# handler of node's process-wide events.
set(VESK_SITE_DIR ${PROJECT_BINARY_DIR}/web)

function(vesk_make_site target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VESK_SITE_DIR})
  target_link_options(${target} PRIVATE
    -sMODULARIZE=1 -sEXPORT_NAME=createVeskModule -sINVOKE_RUN=0 -sEXIT_RUNTIME=1
    -sENVIRONMENT=web,worker,node -sFORCE_FILESYSTEM=1 -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=callMain,FS -sNODEJS_CATCH_EXIT=0 -sNODEJS_CATCH_REJECTION=0)

  # The files of web/, folders kept, copied beside the module.
  file(GLOB_RECURSE pages RELATIVE ${PROJECT_SOURCE_DIR}/web CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/web/*)
  set(copies)
  foreach(page IN LISTS pages)
    add_custom_command(OUTPUT ${VESK_SITE_DIR}/${page}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/web/${page} ${VESK_SITE_DIR}/${page}
      DEPENDS ${PROJECT_SOURCE_DIR}/web/${page} VERBATIM)
    list(APPEND copies ${VESK_SITE_DIR}/${page})
    get_filename_component(folder ${page} DIRECTORY)
    install(FILES ${VESK_SITE_DIR}/${page} DESTINATION ./${folder})
  endforeach()
  add_custom_command(OUTPUT ${VESK_SITE_DIR}/LICENSE
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${VESK_SITE_DIR}/LICENSE
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE VERBATIM)
  add_custom_target(vesk_site ALL DEPENDS ${copies} ${VESK_SITE_DIR}/LICENSE)

  # The notices of this link, in place of those of the last: a licence text
  # that the link no longer needs goes.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${VESK_NOTICES_DIR}/THIRD-PARTY-NOTICES ${VESK_SITE_DIR}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${VESK_SITE_DIR}/licenses
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${VESK_NOTICES_DIR}/licenses ${VESK_SITE_DIR}/licenses
    COMMENT "Copying the third-party notices into the site"
    VERBATIM)

  install(TARGETS ${target} RUNTIME DESTINATION .)
  install(FILES ${VESK_SITE_DIR}/${target}.wasm DESTINATION .)
endfunction()
