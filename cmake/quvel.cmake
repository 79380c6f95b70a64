# quvel_library(NAME SOURCES ... DEPS ...): one static library, includes rooted at src/.
function(quvel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  list(FILTER ARG_SOURCES INCLUDE REGEX "\\.cpp$")
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()  # a layer whose sources are still to come
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quvel_test(NAME [WIDGETS] SOURCES ... DEPS ...): one GoogleTest program, its cases registered
# with CTest. WIDGETS gives it an entry that makes the QApplication.
function(quvel_test name)
  cmake_parse_arguments(ARG "WIDGETS" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(ARG_WIDGETS)
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} quvel_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${name}."
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# quvel_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program.
function(quvel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# quvel_subsystem(NAME DEPS ... FORMS_DEPS ...): the two libraries of one folder src/NAME. Its
# procedures (every source below it outside a forms/ folder) make quvel_NAME, which links no Qt
# Widgets, so a form's include there fails to build; the sources of every forms/ folder below it
# (its own and its rooms') make quvel_NAME_forms over them with Qt Widgets.
function(quvel_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;FORMS_DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  set(procedures ${all_sources})
  list(FILTER procedures EXCLUDE REGEX "/forms/")
  set(forms ${all_sources})
  list(FILTER forms INCLUDE REGEX "/forms/")
  quvel_library(quvel_${name} SOURCES ${procedures} DEPS ${ARG_DEPS})
  if(forms)
    quvel_library(quvel_${name}_forms SOURCES ${forms}
                  DEPS quvel_${name} ${ARG_FORMS_DEPS} quvel_ui Qt6::Widgets)
    set_target_properties(quvel_${name}_forms PROPERTIES AUTOMOC ON)
  endif()
endfunction()
