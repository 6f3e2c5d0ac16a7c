# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The third-party notices of the tool, derived from each link of it.
#
# Every link of vesk writes the linker's map (third-party/vesk.map; for the
# wasm build, the list of the files the linker loaded), and right after it
# packaging/notices.cmake turns that map into third-party/: the record of the
# libraries linked (linked-libraries.txt), THIRD-PARTY-NOTICES and the
# licence texts. Installing the notices (and so every package) fails when the
# link pulled in a library that the notices do not name. The sanitizer and
# fuzzer builds, which are never shipped, record nothing.
set(VESK_NOTICES_DIR ${PROJECT_BINARY_DIR}/third-party)

function(vesk_record_link target)
  if(VESK_SANITIZE OR VESK_BUILD_FUZZER)
    return()
  endif()
  if(WIN32)
    set(system windows-${CMAKE_SYSTEM_PROCESSOR})
  elseif(EMSCRIPTEN)
    set(system web-wasm32)
  else()
    set(system linux-${CMAKE_SYSTEM_PROCESSOR})
  endif()
  if(VESK_DEBIAN_PACKAGE)
    set(style debian)
  else()
    set(style bundle)
  endif()
  set(map ${VESK_NOTICES_DIR}/vesk.map)
  file(MAKE_DIRECTORY ${VESK_NOTICES_DIR})
  if(EMSCRIPTEN)
    # em++ passes no map option on to its linker; the linker's --trace names
    # every file it loaded (objects, archive members), and the link's
    # launcher keeps that list in the map's place. The JavaScript half of
    # the module comes from emscripten's runtime sources beside em++.
    target_link_options(${target} PRIVATE -Wl,--trace)
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER}
                 bash ${PROJECT_SOURCE_DIR}/cmake/link_trace.sh ${map})
    set(map_format -DMAP_FORMAT=trace -DRUNTIME=${VESK_EMSCRIPTEN_ROOT}/src/library.js)
  else()
    target_link_options(${target} PRIVATE -Wl,-Map=${map})
    set(map_format)
  endif()
  # A change of the notices' table or text relinks the tool and rewrites them.
  file(GLOB scripts ${PROJECT_SOURCE_DIR}/packaging/*.cmake)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${scripts})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DMAP=${map} ${map_format} -DEXECUTABLE=$<TARGET_FILE:${target}>
            -DOUT=${VESK_NOTICES_DIR} -DTARGET=${system}
            -DVERSION=${PROJECT_VERSION} -DSTYLE=${style} -DCRLF=$<BOOL:${WIN32}>
            -P ${PROJECT_SOURCE_DIR}/packaging/notices.cmake
    COMMENT "Writing the third-party notices of the libraries linked into ${target}"
    VERBATIM)
endfunction()

# Installs the notices (and, outside the Debian package, the licence texts)
# into a folder of the package; refuses when a linked library is not named.
function(vesk_install_notices destination)
  install(CODE "
    if(EXISTS \"${VESK_NOTICES_DIR}/UNNAMED\")
      file(READ \"${VESK_NOTICES_DIR}/UNNAMED\" unnamed)
      message(FATAL_ERROR \"vesk links libraries that THIRD-PARTY-NOTICES does not name; \"
                          \"add them to packaging/third_party.cmake:\\n\${unnamed}\")
    endif()
    if(NOT EXISTS \"${VESK_NOTICES_DIR}/THIRD-PARTY-NOTICES\")
      message(FATAL_ERROR \"No third-party notices: build the vesk target first\")
    endif()")
  install(FILES ${VESK_NOTICES_DIR}/THIRD-PARTY-NOTICES DESTINATION ${destination})
  if(NOT VESK_DEBIAN_PACKAGE)
    install(DIRECTORY ${VESK_NOTICES_DIR}/licenses DESTINATION ${destination})
  endif()
endfunction()
