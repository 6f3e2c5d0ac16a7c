# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Writes the third-party notices of one linked vesk executable, from the
# linker's own map of that link (cmake -P, run after each link of the tool).
#
#   -DMAP=file        the link map (-Wl,-Map)
#   -DMAP_FORMAT=trace  MAP is instead the linker's --trace list of the files
#                     it loaded, one a line (the wasm build)
#   -DRUNTIME=file    a file of the runtime sources that the compiler turned
#                     into part of the program (emscripten's JavaScript)
#   -DEXECUTABLE=file the linked executable
#   -DOUT=dir         where the notices go: THIRD-PARTY-NOTICES, licenses/,
#                     and linked-libraries.txt, the record of what was linked:
#                     one line a file, component|file|static or shared|Debian
#                     package|source|version|upstream source|its version|
#                     copyright file|ON when its source must ship with it
#   -DTARGET=text     what the executable is built for (linux-x86_64, ...)
#   -DSTYLE=bundle    licence texts and copyright files copied into licenses/
#   -DSTYLE=debian    they are named where Debian installs them instead
#   -DCRLF=ON         text files with CR LF line ends (the Windows zip)
#
# Every library file of the map (archives that gave members, start files,
# shared libraries) is traced to the Debian package that installed it, or to
# a FILE.debian-source record beside it (a library cross-built from Debian's
# source), and from there to its component in third_party.cmake. A file that
# no component claims is listed in OUT/UNNAMED and warned about; installing
# or packaging the tool then fails (see cmake/VeskNotices.cmake). The build
# itself goes on, so that a build on another system still gives a tool.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/third_party.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/notices_text.cmake)

# The absolute library paths of the map: archive members first, then the
# start files and shared objects it loaded.
function(linked_files map out)
  file(STRINGS "${map}" lines REGEX "^(/[^ (]+\\.a\\(|LOAD /|/[^ (]+\\.o$)")
  set(files)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(/[^ (]+\\.a)\\(")
      list(APPEND files "${CMAKE_MATCH_1}")
    elseif(MAP_FORMAT STREQUAL "trace" AND line MATCHES "^(/[^ (]+\\.o)$")
      list(APPEND files "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^LOAD (/.+\\.(o|so(\\.[0-9.]+)?))$")
      set(file "${CMAKE_MATCH_1}")
      # A .so may be a linker script that names the real objects; only ELF
      # files are libraries.
      file(READ "${file}" magic LIMIT 4 HEX)
      if(CMAKE_MATCH_2 STREQUAL "o" OR magic STREQUAL "7f454c46")
        list(APPEND files "${file}")
      endif()
    endif()
  endforeach()
  set(normal)
  foreach(file IN LISTS files)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND normal "${file}")
  endforeach()
  list(REMOVE_DUPLICATES normal)
  set(${out} "${normal}" PARENT_SCOPE)
endfunction()

# The names under which dpkg may have recorded a file: as linked, resolved,
# and on either side of the merged /usr.
function(dpkg_names file out)
  file(REAL_PATH "${file}" real)
  set(names "${file}" "${real}")
  foreach(name "${file}" "${real}")
    if(name MATCHES "^/usr(/lib.*)$")
      list(APPEND names "${CMAKE_MATCH_1}")
    elseif(name MATCHES "^/lib")
      list(APPEND names "/usr${name}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Sets <file>_PACKAGE for each file dpkg knows, in one dpkg-query call.
macro(find_owners files)
  set(queries)
  foreach(file IN LISTS ${files})
    dpkg_names("${file}" names)
    list(APPEND queries ${names})
  endforeach()
  execute_process(COMMAND dpkg-query -S ${queries} OUTPUT_VARIABLE owners ERROR_QUIET)
  string(REPLACE "\n" ";" owners "${owners}")
  foreach(file IN LISTS ${files})
    dpkg_names("${file}" names)
    foreach(line IN LISTS owners)
      if(line MATCHES "^([^ ,]+)(, [^:]+)?: (.+)$" AND CMAKE_MATCH_3 IN_LIST names)
        set("${file}_PACKAGE" "${CMAKE_MATCH_1}")
        break()
      endif()
    endforeach()
  endforeach()
endmacro()

# Sets <package>_SOURCE, _VERSION, _BUILT_USING and _COPYRIGHT.
function(describe_package package)
  execute_process(
    COMMAND dpkg-query -W "-f=\${source:Package}\n\${source:Version}\n\${Built-Using}\n" ${package}
    OUTPUT_VARIABLE fields OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  string(REPLACE "\n" ";" fields "${fields}")
  list(LENGTH fields count)
  if(count LESS 2)
    return()
  endif()
  list(GET fields 0 source)
  list(GET fields 1 version)
  set(built_using "")
  if(count GREATER 2)
    list(GET fields 2 built_using)
  endif()
  string(REGEX REPLACE ":.*" "" name "${package}")
  set(${package}_SOURCE "${source}" PARENT_SCOPE)
  set(${package}_VERSION "${version}" PARENT_SCOPE)
  set(${package}_BUILT_USING "${built_using}" PARENT_SCOPE)
  set(${package}_COPYRIGHT "/usr/share/doc/${name}/copyright" PARENT_SCOPE)
endfunction()

# The component (in third_party.cmake) that claims a file built from source.
function(component_of file source out)
  get_filename_component(base "${file}" NAME)
  file(REAL_PATH "${file}" real)
  get_filename_component(real_base "${real}" NAME)
  foreach(component IN LISTS vesk_components)
    if(source IN_LIST vesk_${component}_SOURCES AND
       (base MATCHES "${vesk_${component}_FILES}" OR real_base MATCHES "${vesk_${component}_FILES}"))
      set(${out} ${component} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The exact source of a component's code: the package's own source, and for
# a cross-built package the upstream source it was built from (Built-Using).
function(upstream_source component source version built_using out_source out_version)
  set(upstream "${vesk_${component}_UPSTREAM}")
  if(upstream AND NOT source STREQUAL upstream AND
     built_using MATCHES "(^|, )${upstream} \\(= ([^)]+)\\)")
    set(${out_source} "${upstream}" PARENT_SCOPE)
    set(${out_version} "${CMAKE_MATCH_2}" PARENT_SCOPE)
  else()
    set(${out_source} "${source}" PARENT_SCOPE)
    set(${out_version} "${version}" PARENT_SCOPE)
  endif()
endfunction()

# The names an ELF file's dynamic section gives under a tag (NEEDED: the
# shared libraries an executable loads; SONAME: a library's own name).
function(dynamic_names file tag out)
  set(${out} "" PARENT_SCOPE)
  find_program(READELF NAMES readelf)
  if(NOT READELF OR NOT EXISTS "${file}")
    return()
  endif()
  execute_process(COMMAND ${READELF} -d "${file}" OUTPUT_VARIABLE dynamic ERROR_QUIET)
  string(REGEX MATCHALL "\\(${tag}\\)[^[\n]*\\[[^]\n]+\\]" entries "${dynamic}")
  set(names)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]+)\\]$" "\\1" name "${entry}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Keeps, of the map's files, the archives and objects, and the shared
# libraries that the executable names (DT_NEEDED) or that those name in turn
# (GMP, through MPFR): one the map loaded but the link left out (AS_NEEDED)
# is not linked.
function(linked_only files executable out)
  dynamic_names("${executable}" NEEDED needed)
  set(kept)
  set(shared)
  foreach(file IN LISTS files)
    if(file MATCHES "\\.so[.0-9]*$")
      list(APPEND shared "${file}")
    else()
      list(APPEND kept "${file}")
    endif()
  endforeach()
  set(grown ON)
  while(grown)
    set(grown OFF)
    foreach(file IN LISTS shared)
      dynamic_names("${file}" SONAME soname)
      if(soname IN_LIST needed AND NOT file IN_LIST kept)
        list(APPEND kept "${file}")
        dynamic_names("${file}" NEEDED more)
        list(APPEND needed ${more})
        set(grown ON)
      endif()
    endforeach()
  endwhile()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# Sets source, version, built_using, package and copyright in the caller's
# scope for one linked file ("-" where nothing is known of it).
macro(provenance_of file)
  set(package "${${file}_PACKAGE}")
  set(built_using "")
  if(EXISTS "${file}.debian-source")
    # A library cross-built here from a Debian source package.
    file(STRINGS "${file}.debian-source" provenance LIMIT_COUNT 1)
    string(REPLACE " " ";" provenance "${provenance}")
    list(GET provenance 0 source)
    list(GET provenance 1 version)
    set(package "-")
    set(copyright "${file}.copyright")
  elseif(package)
    describe_package(${package})
    set(source "${${package}_SOURCE}")
    set(version "${${package}_VERSION}")
    set(built_using "${${package}_BUILT_USING}")
    set(copyright "${${package}_COPYRIGHT}")
  else()
    set(package "-")
    set(source "-")
    set(version "-")
    set(copyright "-")
  endif()
endmacro()

# The record line of one linked file, or an empty one when no component
# claims it: component|file|kind|package|source|version|upstream source|
# its version|copyright file|needs its source shipped.
function(record_of file out)
  provenance_of("${file}")
  component_of("${file}" "${source}" component)
  set(${out} "" PARENT_SCOPE)
  if(NOT component)
    return()
  endif()
  upstream_source(${component} "${source}" "${version}" "${built_using}" up_source up_version)
  set(kind static)
  if(file MATCHES "\\.so[.0-9]*$")
    set(kind shared)
  endif()
  get_filename_component(base "${file}" NAME)
  set(exception "${vesk_${component}_LINK_EXCEPTION}")
  set(needs_source OFF)
  if(kind STREQUAL "static" AND vesk_${component}_STATIC_SOURCE AND
     NOT (exception AND base MATCHES "${exception}"))
    set(needs_source ON)
  endif()
  set(${out}
      "${component}|${file}|${kind}|${package}|${source}|${version}|${up_source}|${up_version}|${copyright}|${needs_source}"
      PARENT_SCOPE)
endfunction()

linked_files("${MAP}" files)
if(RUNTIME)
  list(APPEND files "${RUNTIME}")
endif()
linked_only("${files}" "${EXECUTABLE}" files)
find_owners(files)
set(records)
set(unnamed)
foreach(file IN LISTS files)
  record_of("${file}" record)
  if(record)
    list(APPEND records "${record}")
  else()
    provenance_of("${file}")
    list(APPEND unnamed "${file} (${package}, source ${source} ${version})")
  endif()
endforeach()

file(MAKE_DIRECTORY "${OUT}")
list(SORT records)
string(REPLACE ";" "\n" record_text "${records}")
file(WRITE "${OUT}/linked-libraries.txt" "${record_text}\n")
if(unnamed)
  string(REPLACE ";" "\n" unnamed_text "${unnamed}")
  file(WRITE "${OUT}/UNNAMED" "${unnamed_text}\n")
  message(WARNING "The link pulled in libraries that the third-party notices do not name "
                  "(packaging/third_party.cmake):\n${unnamed_text}")
else()
  file(REMOVE "${OUT}/UNNAMED")
endif()
write_notices("${OUT}" "${records}")
