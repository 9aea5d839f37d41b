# Shared build helpers: one shared library per source folder, one QtTest program per unit.

set(SINAV_PCH_HEADERS
  <QtCore/QString> <QtCore/QStringList> <QtCore/QVariant> <QtCore/QList>
  <QtCore/QHash> <QtCore/QMap> <QtCore/QObject> <QtCore/QDateTime>
  <memory> <optional> <vector> <functional>)

# No semantic interposition: calls inside a library may still be inlined as in a static build.
set(SINAV_LIBRARY_OPTIONS -Wall -Wextra -fno-semantic-interposition -Winvalid-pch)

# The libraries share one precompiled header, built once: a header of its own per library cost
# as much as compiling several of its sources. Only QtCore goes into it, so the Qt modules a
# library adds on top (and their definitions) leave it valid.
function(sinav_library_pch)
  if(TARGET sinav_library_pch)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/sinav_library_pch.cpp "// precompiled header carrier\n")
  add_library(sinav_library_pch OBJECT ${CMAKE_BINARY_DIR}/sinav_library_pch.cpp)
  set_target_properties(sinav_library_pch PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
  target_link_libraries(sinav_library_pch PRIVATE Qt6::Core)
  target_compile_options(sinav_library_pch PRIVATE ${SINAV_LIBRARY_OPTIONS})
  target_precompile_headers(sinav_library_pch PRIVATE ${SINAV_PCH_HEADERS})
endfunction()

# sinav_library(<target> SOURCES ... [DEPS ...])
# Shared, so that the program and each of the many test programs load the libraries instead of
# copying all of them into every executable: linking static copies was most of the test build.
# Nothing is exported selectively, so no export macro is defined (it would also differ from the
# shared precompiled header's definitions).
function(sinav_library target)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  sinav_library_pch()
  add_library(${target} SHARED ${A_SOURCES})
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC Qt6::Core ${A_DEPS})
  target_compile_options(${target} PRIVATE ${SINAV_LIBRARY_OPTIONS})
  target_precompile_headers(${target} REUSE_FROM sinav_library_pch)
endfunction()

# The test programs share one precompiled header: building it once per program costs more than
# the tests themselves on a small machine. Every test links the same Qt modules and definitions,
# so the header stays valid for all of them.
set(SINAV_TEST_DEFINITIONS
  SINAV_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
  SINAV_TEMPLATES_DIR="${CMAKE_BINARY_DIR}/bin")
# Network too, though few tests use it: its definition changes what QtTest's header holds, and a
# test whose definitions differ from the header's compiles without it.
set(SINAV_TEST_QT Qt6::Test Qt6::Widgets Qt6::Gui Qt6::Network Qt6::Core)
# QtTest defines the test's own source and build folders, which differ per folder and would make
# the shared header invalid; the tests find their data through SINAV_FIXTURES_DIR instead.
set(SINAV_TEST_OPTIONS -UQT_TESTCASE_SOURCEDIR -UQT_TESTCASE_BUILDDIR -Winvalid-pch)
# How long one test program may run; a build with the sanitizers runs several times slower.
set(SINAV_TEST_TIMEOUT 300 CACHE STRING "Seconds a test program may run before ctest stops it")

# A test program whose rows are many by design (every window, path or shape of damage crossed with
# every other) gets `times` the limit of one program, so that a build with the sanitizers, or a
# busy machine, gives it as much more as every other program.
function(sinav_sweep_limit name times)
  if(TEST ${name})
    math(EXPR limit "${SINAV_TEST_TIMEOUT} * ${times}")
    set_tests_properties(${name} PROPERTIES TIMEOUT ${limit})
  endif()
endfunction()

function(sinav_test_pch)
  if(TARGET sinav_test_pch)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/sinav_test_pch.cpp "// precompiled header carrier\n")
  add_library(sinav_test_pch OBJECT ${CMAKE_BINARY_DIR}/sinav_test_pch.cpp)
  set_target_properties(sinav_test_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(sinav_test_pch PRIVATE ${SINAV_TEST_QT})
  target_compile_definitions(sinav_test_pch PRIVATE ${SINAV_TEST_DEFINITIONS})
  target_compile_options(sinav_test_pch PRIVATE ${SINAV_TEST_OPTIONS})
  target_precompile_headers(sinav_test_pch PRIVATE ${SINAV_PCH_HEADERS} <QtTest/QtTest> <QtWidgets/QtWidgets>)
endfunction()

# sinav_test(<name> SOURCES ... [DEPS ...])
# Every test runs headless, in its own temporary data root chosen by the test itself.
function(sinav_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  sinav_test_pch()
  add_executable(${name} ${A_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  # A test's only meta-object code is its own class, which the source includes as <name>.moc:
  # one moc call makes it. Automatic moc would scan the target and compile an empty collection
  # file for every test program, which cost as much again as the moc itself.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_moc)
  foreach(src IN LISTS A_SOURCES)
    if(src MATCHES "\\.cpp$")
      get_filename_component(base ${src} NAME_WE)
      qt6_generate_moc(${src} ${moc_dir}/${base}.moc TARGET ${name})
      target_sources(${name} PRIVATE ${moc_dir}/${base}.moc)
    endif()
  endforeach()
  target_include_directories(${name} PRIVATE ${moc_dir})
  target_link_libraries(${name} PRIVATE ${SINAV_TEST_QT} ${A_DEPS})
  target_compile_definitions(${name} PRIVATE ${SINAV_TEST_DEFINITIONS})
  target_compile_options(${name} PRIVATE ${SINAV_TEST_OPTIONS})
  target_precompile_headers(${name} REUSE_FROM sinav_test_pch)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=Europe/Istanbul"
    TIMEOUT ${SINAV_TEST_TIMEOUT})
endfunction()

# Adds every immediate sub-folder of the current folder that has a CMakeLists.txt.
function(sinav_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# One test program per tst_*.cpp in the current folder, each linked with DEPS.
# TEMPLATES: the tests copy the template databases into their data root, so they wait for them.
function(sinav_tests_from_glob)
  cmake_parse_arguments(A "TEMPLATES" "" "DEPS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(name ${src} NAME_WE)
    sinav_test(${name} SOURCES ${src} DEPS ${A_DEPS})
    if(A_TEMPLATES)
      add_dependencies(${name} schema_templates)
    endif()
  endforeach()
endfunction()

# A library from every source of the current folder; a folder without sources yet makes none.
function(sinav_folder_library target)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    sinav_library(${target} SOURCES ${sources} ${ARGN})
  endif()
endfunction()
