# Writes the CTest file of a test program whose tests run a suite to a process.
#
#   cmake -DPROGRAM=<test program> -DOUTPUT=<file to write> -DSOURCE_DIR=<the source tree>
#         [-DSOLO=<suites that keep a process a test, comma-separated>] -P SuiteTests.cmake
#
# The tests run in the source tree, with TZ=UTC and PETCLIENT_SOURCE_DIR set to it, as
# the tests of a process each do.
#
# Most suites share nothing between their tests but what their fixtures set up and take
# down again, and a process start of a sanitized program costs more than most of its tests
# (its data is scanned for leaks when it ends): such a suite is one CTest test, named
# "<suite>.*", run as `PROGRAM --gtest_filter=<suite>.*`. A suite named in SOLO has a test
# that must start in a fresh process (a first load, a one-time registration): each of its
# tests is a CTest test of its own, "<suite>.<test>".
set(WORKING_DIRECTORY "${SOURCE_DIR}")
set(ENVIRONMENT "TZ=UTC;PETCLIENT_SOURCE_DIR=${SOURCE_DIR}")
string(REPLACE "," ";" SOLO "${SOLO}")
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}):\n${listed}")
endif()

string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(content "")
set(suite "")
set(seen "")
foreach(line IN LISTS lines)
  # A suite's line stands at the left ("Suite." then maybe a comment); its tests follow,
  # indented ("  Test" then maybe "  # GetParam() = ...").
  string(REGEX REPLACE "#.*" "" name "${line}")
  string(STRIP "${name}" name)
  if(name STREQUAL "" OR line MATCHES "^Running main")
    continue()
  endif()
  if(NOT line MATCHES "^ ")
    set(suite "${name}")
    string(REGEX REPLACE "\\.$" "" bare "${suite}")
    list(FIND SOLO "${bare}" solo)
    if(solo EQUAL -1)
      string(APPEND content "add_test([==[${suite}*]==] \"${PROGRAM}\" [==[--gtest_filter=${suite}*]==])\n")
      string(APPEND content "set_tests_properties([==[${suite}*]==] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIRECTORY}\" ENVIRONMENT \"${ENVIRONMENT}\")\n")
    endif()
    continue()
  endif()
  if(NOT solo EQUAL -1)
    set(test "${suite}${name}")
    string(APPEND content "add_test([==[${test}]==] \"${PROGRAM}\" [==[--gtest_filter=${test}]==])\n")
    string(APPEND content "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY \"${WORKING_DIRECTORY}\" ENVIRONMENT \"${ENVIRONMENT}\")\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${content}")
