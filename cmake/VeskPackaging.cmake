# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The packages CPack builds from this project, each from a build of its own:
#   Linux (default, aarch64):  a tarball of the statically linked tool, its
#       man page, README, manual, LICENSE, THIRD-PARTY-NOTICES and licence
#       texts;
#   Debian (debian, aarch64-debian, VESK_DEBIAN_PACKAGE): a .deb of the tool
#       linked against Debian's own shared libraries, laid out as Debian's
#       policy asks (packaging/debian.cmake);
#   Windows (mingw): a zip of vesk.exe with the same documents, CR LF text;
#   Web (wasm): a zip of the site (cmake/VeskWeb.cmake), the licence and the
#       notices.
# Every package that holds a statically linked LGPL library comes with
# vesk-VERSION-third-party-sources.tar beside it (packaging/third_party_sources.cmake).
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "The vesk authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hypercone declarations for ray-traced scenes")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

if(EMSCRIPTEN)
  # The site, at the top of a folder of its own, with the licence and the
  # notices; text files with Unix line ends, as the web serves them.
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME web)
  set(CPACK_STRIP_FILES OFF)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION .)
  vesk_install_notices(.)
elseif(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  # Text files in the zip have Windows line ends.
  foreach(document README.md docs/manual.md LICENSE)
    file(READ ${PROJECT_SOURCE_DIR}/${document} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${PROJECT_BINARY_DIR}/crlf/${document} "${text}")
    install(FILES ${PROJECT_BINARY_DIR}/crlf/${document} DESTINATION .)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${document})
  endforeach()
  vesk_install_notices(.)
elseif(VESK_DEBIAN_PACKAGE)
  include(${PROJECT_SOURCE_DIR}/packaging/debian.cmake)
else()
  include(GNUInstallDirs)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME linux-${CMAKE_SYSTEM_PROCESSOR})
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/manual.md
                ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
  vesk_install_notices(${CMAKE_INSTALL_DOCDIR})
endif()

if(NOT VESK_DEBIAN_PACKAGE)
  # After the package, the sources archive of what it links statically.
  set(CPACK_VESK_NOTICES_DIR ${VESK_NOTICES_DIR})
  set(CPACK_VESK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
  set(CPACK_VESK_APT_DIR ${PROJECT_BINARY_DIR}/apt-sources)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/third_party_sources.cmake)
endif()

include(CPack)
