# Common compile settings for every target of ours.
function(skyloom_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# skyloom_library(NAME <name> DIRS <folders...> DEPS <targets...>)
# One static library from every .cpp/.h/.qrc in the given folders.
function(skyloom_library)
  cmake_parse_arguments(A "" "NAME" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(d ${A_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h
      ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.qrc)
    list(APPEND srcs ${found})
  endforeach()
  add_library(${A_NAME} STATIC ${srcs})
  target_include_directories(${A_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${A_NAME} PUBLIC ${A_DEPS})
  skyloom_warnings(${A_NAME})
endfunction()

# The tests of a test program, each discovered before it runs, with a timeout and
# the Qt platform they run on; further arguments go to gtest_discover_tests.
function(_skyloom_discover target timeout platform)
  if(NOT timeout)
    set(timeout 120)
  endif()
  if(NOT platform)
    set(platform offscreen)
  endif()
  # Listing a sanitized program's tests on a loaded machine can take longer than
  # the default 5 s, which fails the whole run.
  gtest_discover_tests(${target} ${ARGN}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${timeout}
               ENVIRONMENT "QT_QPA_PLATFORM=${platform};SE_EPHE_PATH=")
endfunction()

# skyloom_test(NAME <name> SOURCES <files...> DEPS <targets...> [PLATFORM <qpa>]
#              [ARGS <args...>])
# One GoogleTest program, each test discovered before it runs; headless unless
# PLATFORM names another Qt platform (a program for xcb starts its own display).
# ARGS go to the program's every run.
function(skyloom_test)
  cmake_parse_arguments(A "" "NAME;TIMEOUT;PLATFORM" "SOURCES;DEPS;ARGS" ${ARGN})
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE skyloom_testsupport ${A_DEPS})
  skyloom_warnings(${A_NAME})
  set(args)
  if(A_ARGS)
    set(args EXTRA_ARGS ${A_ARGS})
  endif()
  _skyloom_discover(${A_NAME} "${A_TIMEOUT}" "${A_PLATFORM}" ${args})
endfunction()

# skyloom_test_run(NAME <name> PREFIX <prefix> ARGS <args...> [FILTER <pattern>]
#                  [TIMEOUT <s>] [PLATFORM <qpa>])
# The tests of a program that skyloom_test made, run once more with further
# arguments, their names starting with PREFIX; FILTER (a --gtest_filter pattern)
# picks which.
function(skyloom_test_run)
  cmake_parse_arguments(A "" "NAME;PREFIX;FILTER;TIMEOUT;PLATFORM" "ARGS" ${ARGN})
  set(filter)
  if(A_FILTER)
    set(filter TEST_FILTER ${A_FILTER})
  endif()
  _skyloom_discover(${A_NAME} "${A_TIMEOUT}" "${A_PLATFORM}" TEST_PREFIX ${A_PREFIX} EXTRA_ARGS ${A_ARGS} ${filter})
endfunction()
