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

# skyloom_test(NAME <name> SOURCES <files...> DEPS <targets...> [PLATFORM <qpa>])
# One GoogleTest program, each test discovered before it runs; headless unless
# PLATFORM names another Qt platform (a program for xcb starts its own display).
function(skyloom_test)
  cmake_parse_arguments(A "" "NAME;TIMEOUT;PLATFORM" "SOURCES;DEPS" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  if(NOT A_PLATFORM)
    set(A_PLATFORM offscreen)
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  target_link_libraries(${A_NAME} PRIVATE skyloom_testsupport ${A_DEPS})
  skyloom_warnings(${A_NAME})
  # Listing a sanitized program's tests on a loaded machine can take longer than
  # the default 5 s, which fails the whole run.
  gtest_discover_tests(${A_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=${A_PLATFORM};SE_EPHE_PATH=")
endfunction()
