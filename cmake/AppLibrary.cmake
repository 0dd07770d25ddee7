# add_app_library(Name DEPENDS A B ... [QT Widgets Network ...])
# One static library per folder; the sources are the folder's own .cpp/.h files, so
# adding a file needs no edit here. DEPENDS is the only way to reach another folder,
# which keeps the layering visible and enforced by the build.
function(app_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(APP_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(add_app_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_LIBS})
  app_warnings(${name})
endfunction()

# add_app_test(Name DEPENDS ...): a GoogleTest executable from the folder's sources.
function(add_app_test name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} TestSupport GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE APP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  app_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()

# add_app_module(name OF Library LOADER file.cpp DEFINE MACRO SOURCES ... LIBS ...): the folder's
# sources that sit on a heavy library, taken out of Library and built as lib<name>.so beside the
# program, loaded on first use (ProgramModule). LOADER is compiled with MACRO naming the build
# tree's copy, the fallback for the tests and benchmarks.
function(add_app_module name)
  cmake_parse_arguments(ARG "" "OF;LOADER;DEFINE" "SOURCES;LIBS" ${ARGN})
  get_target_property(_sources ${ARG_OF} SOURCES)
  list(REMOVE_ITEM _sources ${ARG_SOURCES})
  set_property(TARGET ${ARG_OF} PROPERTY SOURCES ${_sources})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
  app_warnings(${name})
  add_dependencies(${ARG_OF} ${name})
  set_property(SOURCE ${ARG_LOADER} APPEND PROPERTY COMPILE_DEFINITIONS ${ARG_DEFINE}="$<TARGET_FILE:${name}>")
  install(TARGETS ${name} LIBRARY DESTINATION bin)
endfunction()
