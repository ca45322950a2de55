# The end-to-end tests: bash scripts named *_e2e_test.sh, one ctest test GROUP.SCRIPT each.
#
#   bbs_e2e_tests(GROUP <name> DIRECTORIES <dir>... [ENVIRONMENT <VAR=value>...]
#                 [SKIP_RETURN_CODE <code>])
#
# registers every *_e2e_test.sh in the directories (relative to the calling CMakeLists). Every
# script is told where the build and the sources are:
#   BBS_BIN_DIR     the build directory, which holds the three programs
#   BBS_SOURCE_DIR  the source tree (tests/e2e_lib.sh, tests/faults/fault_lib.sh, examples/)
#   BBS_CMAKE       the cmake of this build, for scripts that install it or configure one
#   BBS_VERSION     the version of the tools, as the programs and the manual pages give it
# ENVIRONMENT adds the variables that only the scripts of the group need. A script that ends with
# SKIP_RETURN_CODE counts as skipped: a case that cannot be set up on this machine.
function(bbs_e2e_tests)
  cmake_parse_arguments(E "" "GROUP;SKIP_RETURN_CODE" "DIRECTORIES;ENVIRONMENT" ${ARGN})
  if(NOT E_GROUP OR NOT E_DIRECTORIES OR E_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "bbs_e2e_tests(GROUP name DIRECTORIES dir... [ENVIRONMENT VAR=value...] "
                        "[SKIP_RETURN_CODE code])")
  endif()
  if(NOT BBS_TESTS)
    return()
  endif()

  set(patterns)
  foreach(directory ${E_DIRECTORIES})
    get_filename_component(directory ${directory} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND patterns ${directory}/*_e2e_test.sh)
  endforeach()
  file(GLOB scripts CONFIGURE_DEPENDS ${patterns})
  set(environment BBS_BIN_DIR=${CMAKE_BINARY_DIR} BBS_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                  BBS_CMAKE=${CMAKE_COMMAND} BBS_VERSION=${PROJECT_VERSION} ${E_ENVIRONMENT})
  foreach(script ${scripts})
    get_filename_component(script_name ${script} NAME_WE)
    set(test ${E_GROUP}.${script_name})
    add_test(NAME ${test} COMMAND bash ${script})
    set_tests_properties(${test} PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
    if(DEFINED E_SKIP_RETURN_CODE)
      set_tests_properties(${test} PROPERTIES SKIP_RETURN_CODE ${E_SKIP_RETURN_CODE})
    endif()
  endforeach()
endfunction()
