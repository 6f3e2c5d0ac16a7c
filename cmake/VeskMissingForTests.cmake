# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Tests the build could not make for want of a package are not left out in
# silence: a test of that name stands for them and fails, naming the package,
# so that the test run fails too.
#
#   vesk_missing_for_tests(<test name> <what is missing> <Debian package> <which tests>)
#
# The test runs this file as a script, which fails with the message.
if(CMAKE_SCRIPT_MODE_FILE)
  message(FATAL_ERROR "${WHAT} was not found when this build was configured, so ${TESTS} "
                      "were not built. Install it (Debian: ${PACKAGE}; `bash tools/deps.sh test` "
                      "installs all that the tests need) and run the tests again.")
endif()

function(vesk_missing_for_tests name what package tests)
  message(STATUS "${what} not found: ${tests} are not built, and a test run fails until it is "
                 "installed (bash tools/deps.sh test)")
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} "-DWHAT=${what}" "-DPACKAGE=${package}" "-DTESTS=${tests}"
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  set_tests_properties(${name} PROPERTIES TIMEOUT 60)
endfunction()
