# Helpers shared by the project's CMake files.

# A precompiled header for the heavy JSON header, built once and reused by
# every target that asks for it.
add_library(pch_json STATIC ${CMAKE_SOURCE_DIR}/cmake/pch_json.cpp)
target_link_libraries(pch_json PUBLIC nlohmann_json::nlohmann_json)
target_precompile_headers(pch_json PRIVATE <nlohmann/json.hpp> <string> <vector> <memory> <functional>)

function(petclient_use_pch target)
  target_precompile_headers(${target} REUSE_FROM pch_json)
endfunction()

# petclient_library(name DIRS dir... [LIBS lib...])
# One static library from every .cpp found in the given folders.
function(petclient_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC nlohmann_json::nlohmann_json ${ARG_LIBS})
  petclient_use_pch(${name})
endfunction()

# petclient_tests(name DIRS dir... LIBS lib... [BY_SUITE [SOLO suite...]])
# One GoogleTest executable from every .cpp in the given folders, registered with CTest:
# a process a test, or with BY_SUITE a process a suite, but for the SOLO suites, whose
# tests each need a fresh process (see SuiteTests.cmake).
function(petclient_tests name)
  cmake_parse_arguments(ARG "BY_SUITE" "" "DIRS;LIBS;SOLO" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_property(GLOBAL APPEND PROPERTY PETCLIENT_TEST_PROGRAMS ${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  petclient_use_pch(${name})
  set(environment "TZ=UTC;PETCLIENT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  if(ARG_BY_SUITE)
    # The suites are listed when the program links, into the tests' file CTest reads.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
    string(REPLACE ";" "," solo "${ARG_SOLO}")
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DOUTPUT=${listing}
              -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DSOLO=${solo} -P ${CMAKE_SOURCE_DIR}/cmake/SuiteTests.cmake
      BYPRODUCTS ${listing}
      VERBATIM)
    set(include ${CMAKE_CURRENT_BINARY_DIR}/${name}_include.cmake)
    file(WRITE ${include} "if(EXISTS [==[${listing}]==])\n  include([==[${listing}]==])\nelse()\n"
                          "  add_test(${name}_NOT_BUILT ${name}_NOT_BUILT)\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
    return()
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${environment}")
endfunction()
