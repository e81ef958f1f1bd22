# One library per source folder (or a few folders of one layer); its tests live in the mirrored
# folders under tests/.
#   roadix_module(NAME DIR folder [folder...] [EXCLUDE subfolders...] [DEPS targets...])
# An EXCLUDE applies to the folders it lies inside, so a module may own a subfolder of a folder
# another module excludes. A folder without .cpp files becomes an interface (header-only)
# library. The table of modules also feeds the layer check (cmake/CheckLayers.cmake).

# The files matching pattern under the module's folders, less its excluded subfolders.
function(roadix_module_files out root pattern dirs excludes)
  set(files)
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/${dir}/${pattern})
    foreach(ex IN LISTS excludes)
      string(FIND "${ex}/" "${dir}/" at)
      if(at EQUAL 0 AND NOT ex STREQUAL dir)
        list(FILTER found EXCLUDE REGEX "^${root}/${ex}/")
      endif()
    endforeach()
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(roadix_module name)
  cmake_parse_arguments(M "" "" "DIR;EXCLUDE;DEPS" ${ARGN})
  roadix_module_files(sources ${CMAKE_SOURCE_DIR} "*.cpp" "${M_DIR}" "${M_EXCLUDE}")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  string(REPLACE ";" "," dirs "${M_DIR}")
  string(REPLACE ";" "," excludes "${M_EXCLUDE}")
  string(REPLACE ";" "," deps "${M_DEPS}")
  set_property(GLOBAL APPEND PROPERTY ROADIX_MODULES "${name}|${dirs}|${excludes}|${deps}")
endfunction()

# A module only when its folder holds sources: folders of the game appear as their first files
# land, and no target stands empty meanwhile.
function(roadix_module_if_present name)
  cmake_parse_arguments(M "" "" "DIR;EXCLUDE;DEPS" ${ARGN})
  roadix_module_files(sources ${CMAKE_SOURCE_DIR} "*.cpp" "${M_DIR}" "${M_EXCLUDE}")
  roadix_module_files(headers ${CMAKE_SOURCE_DIR} "*.h" "${M_DIR}" "${M_EXCLUDE}")
  if(sources OR headers)
    roadix_module(${name} ${ARGN})
  endif()
endfunction()

# For every module with tests in its mirrored folders, one test program <name>_tests.
# tests/support holds shared fixtures (temporary folders, headless engine set-up).
function(roadix_module_tests)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  get_property(modules GLOBAL PROPERTY ROADIX_MODULES)
  foreach(entry IN LISTS modules)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 dirs)
    list(GET parts 2 excludes)
    string(REPLACE "," ";" dirs "${dirs}")
    string(REPLACE "," ";" excludes "${excludes}")
    roadix_module_files(tests ${CMAKE_SOURCE_DIR}/tests "*.cpp" "${dirs}" "${excludes}")
    if(NOT tests)
      continue()
    endif()
    add_executable(${name}_tests ${tests} ${support})
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name}_tests PRIVATE
      ROADIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ROADIX_RESOURCES_DIR="${CMAKE_SOURCE_DIR}/resources")
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${ROADIX_TEST_ENVIRONMENT}")
  endforeach()
endfunction()

# Writes the table of modules to file, one "name|dirs|excludes|deps" line each, for the layer
# check.
function(roadix_write_module_table file)
  get_property(modules GLOBAL PROPERTY ROADIX_MODULES)
  string(REPLACE ";" "\n" text "${modules}")
  file(WRITE ${file} "${text}\n")
endfunction()
