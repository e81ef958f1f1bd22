# One library per source folder; its tests live in the mirrored folder under tests/.
#   roadix_module(NAME DIR folder [EXCLUDE subfolders...] [DEPS targets...])
# A folder without .cpp files becomes an interface (header-only) library.

function(roadix_module name)
  cmake_parse_arguments(M "" "DIR" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${M_DIR}/*.cpp)
  foreach(ex IN LISTS M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${ex}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  string(REPLACE ";" "," excludes "${M_EXCLUDE}")
  set_property(GLOBAL APPEND PROPERTY ROADIX_MODULES "${name}|${M_DIR}|${excludes}")
endfunction()

# For every module with tests in tests/<DIR>, one test program <name>_tests.
# tests/support holds shared fixtures (temporary folders, headless engine set-up).
function(roadix_module_tests)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  get_property(modules GLOBAL PROPERTY ROADIX_MODULES)
  foreach(entry IN LISTS modules)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 dir)
    list(GET parts 2 excludes)
    string(REPLACE "," ";" excludes "${excludes}")
    file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    foreach(ex IN LISTS excludes)
      list(FILTER tests EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${ex}/")
    endforeach()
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
