# One library per folder, its sources named one by one so that no stray file joins it unseen.
# Its GoogleTest tests are the TESTS listed (beside the sources or under tests/); its end-to-end
# tests are the *_e2e_test.sh scripts there (bbs_e2e_tests).
function(bbs_module name)
  cmake_parse_arguments(M "" "" "SOURCES;TESTS;DEPS;TEST_DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} PRIVATE bbs_build_options)

  if(NOT BBS_TESTS)
    return()
  endif()
  if(M_TESTS)
    add_executable(${name}_tests ${M_TESTS})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gtest_main
                          bbs_build_options)
    target_compile_definitions(${name}_tests PRIVATE
      BBS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" BBS_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} PROPERTIES TIMEOUT 120)
  endif()
  bbs_e2e_tests(GROUP ${name} DIRECTORIES . tests)
endfunction()

# A program of one thin main.cc over its folder's library. The C++ library is linked into it
# (BBS_STATIC_LIBSTDCXX): a run of bravik on a small bulletin then loads and relocates one shared
# library less (0.5 of its 3 ms), and its memory holds only the parts of libstdc++ it uses (1.4
# of its 3.6 MB). The sanitizers want the shared one, and so does a distribution's package (the
# preset deb), whose programs take the fixes of the system's C++ library.
function(bbs_program program library)
  add_executable(${program} ${CMAKE_CURRENT_SOURCE_DIR}/main.cc)
  target_link_libraries(${program} PRIVATE ${library} program bbs_build_options)
  if(BBS_STATIC_LIBSTDCXX AND NOT BBS_SANITIZE AND NOT BBS_FUZZ)
    target_link_options(${program} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
