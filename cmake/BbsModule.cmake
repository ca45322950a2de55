# One library per folder: every .cc beside the CMakeLists except main.cc and *_test.cc.
# Its GoogleTest tests are the *_test.cc files beside it or under tests/; its end-to-end tests
# are the *_e2e_test.sh scripts there (bbs_e2e_tests).
function(bbs_module name)
  cmake_parse_arguments(M "" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cc)
  list(FILTER sources EXCLUDE REGEX "(_test|/main)\\.cc$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})

  if(NOT BBS_TESTS)
    return()
  endif()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc
       ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cc)
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE
      BBS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" BBS_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES TIMEOUT 120)
  endif()
  bbs_e2e_tests(GROUP ${name} DIRECTORIES . tests)
endfunction()

# A program of one thin main.cc over its folder's library.
function(bbs_program program library)
  add_executable(${program} ${CMAKE_CURRENT_SOURCE_DIR}/main.cc)
  target_link_libraries(${program} PRIVATE ${library})
endfunction()
