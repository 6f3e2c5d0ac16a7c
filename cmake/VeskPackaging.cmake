# The packages CPack builds from this project:
#   on Linux:   a Debian package (the tool in /usr/bin, the man page) and a
#               tarball of the statically linked tool, its man page and README;
#   on Windows: a zip holding vesk.exe, README.md and the licence, side by side.
# A licence file at the top of the source tree (LICENSE, LICENSE.md,
# LICENSE.txt or COPYING) goes into every package when it is there.
set(CPACK_PACKAGE_NAME vesk)
set(CPACK_PACKAGE_VENDOR "vesk")
set(CPACK_PACKAGE_CONTACT "vesk maintainers <vesk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "writes a hypercone declaration for ray-traced scenes")
set(CPACK_PACKAGE_DESCRIPTION
    "vesk writes one #declare of a hypercone (a slice of a hyperboloid of one
sheet, revolved about the y axis) for a ray tracer's scene language, from the
radii of its two ends and optionally a wanted length or tangent angle, and
prints its measures.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")

set(vesk_licence "")
foreach(candidate LICENSE LICENSE.md LICENSE.txt COPYING)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${candidate})
    set(vesk_licence ${PROJECT_SOURCE_DIR}/${candidate})
    break()
  endif()
endforeach()
if(vesk_licence)
  set(CPACK_RESOURCE_FILE_LICENSE ${vesk_licence})
endif()

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME windows-x86_64)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${vesk_licence} DESTINATION .)
else()
  include(GNUInstallDirs)
  set(CPACK_GENERATOR DEB TGZ)
  set(CPACK_SYSTEM_NAME linux-${CMAKE_SYSTEM_PROCESSOR})
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${vesk_licence}
          DESTINATION ${CMAKE_INSTALL_DOCDIR})

  # The Debian package installs under /usr (its generator's own prefix), the
  # tarball unpacks to bin/ and share/. The tool is linked statically, so the
  # package depends on nothing.
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
  elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
  endif()
endif()

include(CPack)
