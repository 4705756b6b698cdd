# One static library per source folder: every .cpp in the folder belongs to it.
function(ashfern_folder_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A folder that so far holds only headers.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARGN)
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# One test binary per test folder, linked with the headless engine. With SAMPLE_DATA its tests run
# after the sample data set has been made once for the test run, and copy it.
function(ashfern_folder_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "SAMPLE_DATA" "" "")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_UNPARSED_ARGUMENTS} test_fixtures engine_headless GTest::gtest_main
                                        GTest::gmock)
  if(ARG_SAMPLE_DATA)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
                         PROPERTIES FIXTURES_REQUIRED sample_data
                                    ENVIRONMENT ASHFERN_SAMPLE_DATA=${ASHFERN_SAMPLE_CACHE})
  else()
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# A test program on the desktop engine: it ends only once every thread its tests started has left the
# process, and each of its tests runs through tests/desktop/run_test.sh, which runs a test once more
# only when the leak checker's own tracer crashed at its exit after it passed.
function(ashfern_desktop_test_program name)
  target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/desktop/threads_ended.cpp)
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/desktop/run_test.sh)
endfunction()
