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

# petclient_tests(name DIRS dir... LIBS lib...)
# One GoogleTest executable from every .cpp in the given folders, registered with CTest.
function(petclient_tests name)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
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
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "TZ=UTC;PETCLIENT_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
