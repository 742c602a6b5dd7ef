# GoogleTest from the sources Debian installs, built with whatever compiler this tree uses
# (the cross compiler for the Windows target).
if(NOT TAVREL_FUZZ)
  set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  # The main of the test programs: GoogleTest's own, and on Windows ours (see its file).
  if(WIN32)
    add_library(tavrel_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/win32_test_main.cpp)
    target_link_libraries(tavrel_test_main PUBLIC GTest::gtest)
  else()
    add_library(tavrel_test_main INTERFACE)
    target_link_libraries(tavrel_test_main INTERFACE GTest::gtest_main)
  endif()
endif()

if(WIN32 AND CMAKE_CROSSCOMPILING)
  set(TAVREL_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
  set(TAVREL_TEST_ENV "WINEPREFIX=${TAVREL_WINEPREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=")
endif()

# tavrel_add_test(NAME SOURCES... LIBS libs...)
# One GoogleTest program; natively each test case is its own ctest entry, under Wine the
# whole program is one entry (each Wine start costs seconds).
function(tavrel_add_test name)
  if(TAVREL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tavrel_test_main)
  target_compile_definitions(${name} PRIVATE TAVREL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(WIN32)
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TAVREL_TEST_ENV}" TIMEOUT 600)
  else()
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  endif()
endfunction()

# tavrel_add_fuzzer(NAME SOURCE LIBS libs...)
# A libFuzzer target; only in the fuzz tree (TAVREL_FUZZ, clang), where ctest runs each one
# for a short fixed time on its seed corpus in tests/fuzz/corpus/NAME.
set(TAVREL_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzzer runs in the test command")
function(tavrel_add_fuzzer name source)
  if(NOT TAVREL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(corpus ${CMAKE_BINARY_DIR}/corpus/${name})
  file(MAKE_DIRECTORY ${corpus})
  set(seeds ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  add_test(NAME ${name}
    COMMAND ${name} -max_total_time=${TAVREL_FUZZ_SECONDS} -rss_limit_mb=1024 -timeout=10
            -max_len=65536 ${corpus} ${seeds})
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 300)
endfunction()
