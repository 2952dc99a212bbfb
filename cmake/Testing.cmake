# tesari_test(NAME SOURCES... [LIBS libs...] [LABELS labels...])
# One GoogleTest executable; its cases are discovered into CTest. SDL tests use the offscreen
# video driver and the dummy audio driver, so the suite needs no display and no sound card.
include(GoogleTest)
find_package(GTest REQUIRED)

set(TESARI_TEST_ENV
  "SDL_VIDEODRIVER=offscreen"
  "SDL_AUDIODRIVER=dummy"
  "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1"
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
  "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  "TESARI_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
  "TESARI_BUILD_DIR=${CMAKE_BINARY_DIR}")

function(tesari_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gtest_main tesari_program_run ${T_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  # A program with the game starts as the game does: the story registered, the game's hooks
  # installed (tests/CMakeLists.txt builds the start once for all of them).
  if("tesari_game" IN_LIST T_LIBS)
    target_link_libraries(${name} PRIVATE tesari_test_start)
  endif()
  # gtest_discover_tests splits a list-valued ENVIRONMENT property and keeps only its first
  # entry, so the environment is set by running each test (and its discovery) through
  # "cmake -E env" instead.
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${TESARI_TEST_ENV}")
  if(T_LABELS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${T_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# tesari_bench(NAME SOURCES... [LIBS libs...])
# One Google Benchmark executable; CTest runs it once briefly so that it keeps building and running.
function(tesari_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES} ${B_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  # The same start as the tests'; its user-data folder is GoogleTest's listener, which stays idle
  # here (no test runs), so the start brings GoogleTest without its main.
  if("tesari_game" IN_LIST B_LIBS)
    target_link_libraries(${name} PRIVATE tesari_test_start)
  endif()
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench ENVIRONMENT "${TESARI_TEST_ENV}")
endfunction()

# tesari_map_check(NAME SOURCES... [LIBS libs...])
# A test program of the map checks (tests/assets/maps/read and play): the tests whose subject is
# the default maps, which fail when a map changes. Each carries the label "maps", so that
# `ctest -L maps` runs all of them, and finds the checks' shared helpers (the maps by area, the
# reach search, the default-map fixture) by their bare names.
function(tesari_map_check name)
  tesari_test(${name} ${ARGN} LABELS maps)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/assets/maps)
endfunction()
