# quvel_include_root(TARGET FOLDER [FLAT] [EXCLUDE SUBFOLDER...]): the include root of one library,
# made in the build tree. It holds links to the headers of src/FOLDER alone (FLAT: those directly
# in it; otherwise those below it too, but for the subfolders named, which are other libraries),
# under their paths from src/, so includes are still written "shell/session.h". A library is
# given its own root and, through the libraries it links, the roots of the layers below it, and
# nothing else: an include of a sibling's or a higher layer's header does not compile.
function(quvel_include_root target folder)
  cmake_parse_arguments(ARG "FLAT" "" "EXCLUDE" ${ARGN})
  set(src ${PROJECT_SOURCE_DIR}/src)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  if(ARG_FLAT)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${src} ${src}/${folder}/*.h)
  else()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${src} ${src}/${folder}/*.h)
  endif()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER headers EXCLUDE REGEX "^${folder}/${excluded}/")
  endforeach()
  # Made anew at each configure, so a header moved or removed leaves no link behind.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(header ${headers})
    get_filename_component(parent ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${src}/${header} ${root}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# quvel_library(NAME SOURCES ... DEPS ... [ROOT FOLDER [FLAT] [EXCLUDE SUBFOLDER...]]): one static
# library. ROOT gives it the include root of src/FOLDER (quvel_include_root); without it, a
# library of src/ takes the folder it is declared in, and one outside src/ gets no root of its
# own (it sees what it links, and what it adds itself).
function(quvel_library name)
  cmake_parse_arguments(ARG "FLAT" "ROOT" "SOURCES;DEPS;EXCLUDE" ${ARGN})
  list(FILTER ARG_SOURCES INCLUDE REGEX "\\.cpp$")
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()  # a layer whose sources are still to come
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(NOT ARG_ROOT)
    file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT here MATCHES "^\\.\\.")
      set(ARG_ROOT ${here})
    endif()
  endif()
  if(ARG_ROOT)
    set(flat)
    if(ARG_FLAT)
      set(flat FLAT)
    endif()
    quvel_include_root(${name} ${ARG_ROOT} ${flat} EXCLUDE ${ARG_EXCLUDE})
  endif()
endfunction()

# quvel_test(NAME [WIDGETS] SOURCES ... DEPS ...): one GoogleTest program, its cases registered
# with CTest. WIDGETS gives it an entry that makes the QApplication. Tests see the whole src/.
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

# quvel_bench(NAME SOURCES ... DEPS ...): one Google Benchmark program; it sees the whole src/.
function(quvel_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# quvel_forms_library(NAME FOLDER DEPS ...): the Qt forms of src/FOLDER/forms over the library
# DEPS names first, with Qt Widgets; nothing when the folder has no forms.
function(quvel_forms_library name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB forms CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/forms/*.h
                                    ${PROJECT_SOURCE_DIR}/src/${folder}/forms/*.cpp)
  if(forms)
    quvel_library(${name} SOURCES ${forms} DEPS ${ARG_DEPS} quvel_ui Qt6::Widgets
                  ROOT ${folder}/forms)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# quvel_subsystem(NAME DEPS ... FORMS_DEPS ...): the two libraries of one folder src/NAME. Its
# procedures (every source below it outside its forms/ folder) make quvel_NAME, which links no
# Qt Widgets and sees only its own folder and the libraries of DEPS; the sources of its forms/
# folder make quvel_NAME_forms over them with Qt Widgets, seeing also the forms libraries of
# FORMS_DEPS.
function(quvel_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPS;FORMS_DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  file(GLOB_RECURSE procedures CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
  list(FILTER procedures EXCLUDE REGEX "^${dir}/forms/")
  quvel_library(quvel_${name} SOURCES ${procedures} DEPS ${ARG_DEPS} ROOT ${name} EXCLUDE forms)
  quvel_forms_library(quvel_${name}_forms ${name} DEPS quvel_${name} ${ARG_FORMS_DEPS})
endfunction()
