# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# After CPack has made a package, writes vesk-VERSION-third-party-sources.tar
# beside it when the packaged tool links an LGPL library statically: the
# exact Debian source packages (.dsc and its tarballs) of each such library,
# at the versions the link record names, the tool's own source, and a
# SOURCES list of what the archive holds. A package without such a library
# gets no archive. Fails when a source package cannot be had.
#
# CPack runs it with CPACK_VESK_NOTICES_DIR (the link record's folder),
# CPACK_VESK_SOURCE_DIR (the tool's source tree), CPACK_VESK_APT_DIR (the
# private apt state and the downloaded files) and CPACK_PACKAGE_DIRECTORY.

set(name vesk-${CPACK_PACKAGE_VERSION}-third-party-sources)
set(archive ${CPACK_PACKAGE_DIRECTORY}/${name}.tar)
file(STRINGS ${CPACK_VESK_NOTICES_DIR}/linked-libraries.txt records)

# The source packages of the statically linked LGPL libraries: the package's
# own, and for a cross-built one the upstream source it was built from.
set(wanted)
foreach(record IN LISTS records)
  string(REPLACE "|" ";" fields "${record}")
  list(GET fields 9 needs_source)
  if(NOT needs_source)
    continue()
  endif()
  list(GET fields 4 source)
  list(GET fields 5 version)
  list(GET fields 6 up_source)
  list(GET fields 7 up_version)
  list(APPEND wanted "${source}=${version}" "${up_source}=${up_version}")
endforeach()
list(REMOVE_DUPLICATES wanted)
file(REMOVE ${archive})
if(NOT wanted)
  return()
endif()

set(files ${CPACK_VESK_APT_DIR}/files)
execute_process(
  COMMAND bash ${CPACK_VESK_SOURCE_DIR}/packaging/apt-source.sh ${CPACK_VESK_APT_DIR}/state ${files} ${wanted}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not fetch the Debian source packages ${wanted}")
endif()

# The archive's folder: each .dsc with the files it names, and SOURCES.
set(stage ${CPACK_VESK_APT_DIR}/stage/${name})
file(REMOVE_RECURSE ${CPACK_VESK_APT_DIR}/stage)
file(MAKE_DIRECTORY ${stage})
set(listing "The exact Debian source packages of the libraries that vesk ${CPACK_PACKAGE_VERSION}\n")
string(APPEND listing "links statically (see THIRD-PARTY-NOTICES), and vesk's own source:\n\n")
foreach(entry IN LISTS wanted)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 source)
  list(GET entry 1 version)
  string(REGEX REPLACE "^[0-9]+:" "" plain "${version}")
  set(dsc ${files}/${source}_${plain}.dsc)
  set(binary ${files}/${source}-source_${plain}_all.deb)
  if(EXISTS ${dsc})
    file(STRINGS ${dsc} named REGEX "^ [0-9a-f]+ [0-9]+ [^ ]+$")
    set(parts ${source}_${plain}.dsc)
    foreach(line IN LISTS named)
      string(REGEX REPLACE "^ [0-9a-f]+ [0-9]+ " "" part "${line}")
      list(APPEND parts ${part})
    endforeach()
  elseif(EXISTS ${binary})
    # The archive served this version's source only as its -source package.
    set(parts ${source}-source_${plain}_all.deb)
  else()
    message(FATAL_ERROR "No source of ${source} ${version} in ${files}")
  endif()
  list(REMOVE_DUPLICATES parts)
  foreach(part IN LISTS parts)
    file(COPY ${files}/${part} DESTINATION ${stage})
  endforeach()
  string(APPEND listing "${source} ${version}: ${parts}\n")
endforeach()

# The tool's own source: the files git tracks, as they are in the tree.
set(tool_source vesk-${CPACK_PACKAGE_VERSION}-source.tar.gz)
execute_process(
  COMMAND bash -c "git ls-files -z | tar --null -T - --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner --transform 's,^,vesk-${CPACK_PACKAGE_VERSION}/,' -cf - | gzip -9n >'${stage}/${tool_source}'"
  WORKING_DIRECTORY ${CPACK_VESK_SOURCE_DIR} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not archive vesk's own source (a git checkout is needed)")
endif()
string(APPEND listing "vesk ${CPACK_PACKAGE_VERSION}: ${tool_source}\n")
string(REPLACE ";" " " listing "${listing}")
file(WRITE ${stage}/SOURCES "${listing}")

execute_process(
  COMMAND tar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner -cf ${archive} ${name}
  WORKING_DIRECTORY ${CPACK_VESK_APT_DIR}/stage RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "Could not write ${archive}")
endif()
file(REMOVE_RECURSE ${CPACK_VESK_APT_DIR}/stage)
message(STATUS "Third-party sources: ${archive}")
