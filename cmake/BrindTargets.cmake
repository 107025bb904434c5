# Shared helpers so every subsystem library and test is declared the same way.

set(BRIND_WARNINGS -Wall -Wextra -Wpedantic)
if(BRIND_WERROR)
  list(APPEND BRIND_WARNINGS -Werror)
endif()

# brind_library(name SOURCES ... DEPS ...): one library per source folder.
function(brind_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM_DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${name} PRIVATE ${BRIND_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  endif()
endfunction()

# brind_test(name LABEL label SOURCES ... DEPS ...): one GoogleTest binary, labelled by its folder.
function(brind_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${BRIND_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE BRIND_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  include(GoogleTest)
  # A hung test fails after five minutes instead of holding a CI run for the default 25.
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} TIMEOUT 300 DISCOVERY_TIMEOUT 60)
endfunction()

# brind_bench(name SOURCES ... DEPS ...): one Google Benchmark program.
function(brind_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${BRIND_WARNINGS})
  # Every benchmark counts heap allocations (bench/common).
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} brind_bench_alloc benchmark::benchmark)
endfunction()

# brind_subdirs(a b c): add the listed subfolders that exist, so a folder joins the build as soon as
# it has a CMakeLists.txt. -DBRIND_SKIP="render;audio" leaves folders out of a local build.
macro(brind_subdirs)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt AND NOT dir IN_LIST BRIND_SKIP)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()
