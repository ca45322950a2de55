# The build options of every target of this project, as targets to link instead of options set
# for the whole directory tree, so that a target that needs fewer (the memory tool of the tests,
# which must run without the sanitizers) simply links fewer:
#
#   bbs_warnings       the warning set; errors with BBS_WERROR
#   bbs_sanitizers     AddressSanitizer and UndefinedBehaviorSanitizer (BBS_SANITIZE), with the
#                      fuzzer's coverage (BBS_FUZZ); libstdc++'s checks (BBS_STDLIB_ASSERTIONS)
#   bbs_build_options  both: what the libraries, programs, tests, fuzzers and benchmarks link
add_library(bbs_warnings INTERFACE)
target_compile_options(bbs_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wcast-qual -Wformat=2 -Wimplicit-fallthrough)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 inlines libstdc++'s operator+(const char*, std::string&&) at -O2 and above and then
  # reports an overlap of its own memcpy that cannot happen (-Wrestrict on every "x" + string).
  target_compile_options(bbs_warnings INTERFACE -Wno-restrict)
endif()
if(BBS_WERROR)
  target_compile_options(bbs_warnings INTERFACE -Werror)
endif()

add_library(bbs_sanitizers INTERFACE)
if(BBS_SANITIZE OR BBS_FUZZ)
  target_compile_options(bbs_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(bbs_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(BBS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "BBS_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Every library is instrumented for the fuzzer's coverage; only the targets link its main.
  target_compile_options(bbs_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(BBS_STDLIB_ASSERTIONS)
  # Bounds of operator[], front() and back() checked, and the other preconditions libstdc++ can
  # test cheaply; the layout of its types stays the same, so prebuilt libraries link as ever.
  target_compile_definitions(bbs_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
endif()

add_library(bbs_build_options INTERFACE)
target_link_libraries(bbs_build_options INTERFACE bbs_warnings bbs_sanitizers)
