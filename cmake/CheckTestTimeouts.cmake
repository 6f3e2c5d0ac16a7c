# SPDX-FileCopyrightText: 2026 The vesk authors
# SPDX-License-Identifier: MIT
#
# Fails when a CTest test of a build tree has no TIMEOUT property, so that no
# test can hang a test run.
#
#   cmake -DBUILD_DIR=<build tree> -P cmake/CheckTestTimeouts.cmake
if(NOT BUILD_DIR)
  message(FATAL_ERROR "usage: cmake -DBUILD_DIR=<build tree> -P CheckTestTimeouts.cmake")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD_DIR} --show-only=json-v1
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}")
endif()

string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "${BUILD_DIR} has no tests")
endif()
set(untimed "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${listing}" tests ${index} name)
  string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${index} properties)
  set(timed FALSE)
  if(NOT none)
    string(JSON propertyCount LENGTH "${properties}")
    if(propertyCount GREATER 0)
      math(EXPR lastProperty "${propertyCount} - 1")
      foreach(property RANGE ${lastProperty})
        string(JSON propertyName GET "${properties}" ${property} name)
        if(propertyName STREQUAL "TIMEOUT")
          set(timed TRUE)
        endif()
      endforeach()
    endif()
  endif()
  if(NOT timed)
    list(APPEND untimed "${name}")
  endif()
endforeach()
if(untimed)
  list(JOIN untimed "\n  " names)
  message(FATAL_ERROR "tests without a TIMEOUT property:\n  ${names}")
endif()
message(STATUS "all ${count} tests of ${BUILD_DIR} have a TIMEOUT")
