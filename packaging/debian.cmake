# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# The Debian package: the tool linked against Debian's own shared libraries
# (libmpfr6, libgmp10, the C and C++ runtimes), its Depends worked out by
# dpkg-shlibdeps, and the documents where Debian's policy puts them: the
# machine-readable copyright file, changelog.gz, the man page compressed
# with gzip -9n, and the notices of the linked libraries.
include(GNUInstallDirs)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(VESK_MAINTAINER "The vesk authors <vesk-maintainers@vesk.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VESK_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "vesk writes the scene-language declaration of a hypercone for a ray tracer
such as POV-Ray: a slice of a hyperboloid of one sheet, revolved about the
y axis, that looks like a cone with gently curved sides. From the radii of
its two ends, and optionally the hyperboloid's parameters, a wanted length
or a wanted tangent angle at the first end, it writes one #declare ready to
#include in a scene, and prints the piece's measures. It can also draw a
side view of the piece as an SVG picture.")
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()

set(debian ${PROJECT_SOURCE_DIR}/packaging/debian)
execute_process(COMMAND gzip -9n -c ${debian}/changelog
                OUTPUT_FILE ${PROJECT_BINARY_DIR}/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian}/changelog)
install(FILES ${debian}/copyright ${PROJECT_BINARY_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
              ${PROJECT_SOURCE_DIR}/docs/manual.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
vesk_install_notices(${CMAKE_INSTALL_DOCDIR})
if(EXISTS ${debian}/lintian-overrides)
  install(FILES ${debian}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME vesk)
endif()
# As Debian's own tools strip a packaged program, the compiler's .comment
# section goes too (lintian --pedantic: binary-has-unneeded-section).
install(CODE "
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vesk\"
                  COMMAND_ERROR_IS_FATAL ANY)")
