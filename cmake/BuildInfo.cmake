# Writes the build information resource (the BuildInfo settings object) at build time:
#   cmake -DOUTPUT=<file> -DSOURCE_DIR=<source tree> [-DBUILD_TYPE=<config>] -P BuildInfo.cmake
# Works without network and outside a git checkout (commit "unknown", build number "0").
# The file is rewritten only when its content changes.

if(NOT OUTPUT OR NOT SOURCE_DIR)
  message(FATAL_ERROR "BuildInfo.cmake needs OUTPUT and SOURCE_DIR")
endif()

set(commit "unknown")
set(branch "")
set(build_number "0")

find_program(GIT_EXECUTABLE git)
if(GIT_EXECUTABLE AND IS_DIRECTORY "${SOURCE_DIR}")
  # Never report the commit of a checkout that merely contains the source tree.
  get_filename_component(parent "${SOURCE_DIR}" DIRECTORY)
  set(ENV{GIT_CEILING_DIRECTORIES} "${parent}")
  execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse HEAD
                  WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(result EQUAL 0 AND out MATCHES "^[0-9a-f]+$")
    set(commit "${out}")
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-parse --abbrev-ref HEAD
                    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(result EQUAL 0)
      set(branch "${out}")
    endif()
    execute_process(COMMAND "${GIT_EXECUTABLE}" rev-list --count HEAD
                    WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result
                    OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(result EQUAL 0 AND out MATCHES "^[0-9]+$")
      set(build_number "${out}")
    endif()
  endif()
endif()

# Only optimised builds can go out; the debug ones are marked not for release.
set(ready "false")
if(BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  set(ready "true")
endif()

string(TIMESTAMP date "%d.%m.%y")

function(json_text var value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${var} "\"${value}\"" PARENT_SCOPE)
endfunction()
json_text(branch_json "${branch}")
json_text(commit_json "${commit}")
json_text(number_json "${build_number}")

set(content "{\"$type\": \"HalvornTools.BuildInfo\", \"branch\": ${branch_json}, \"commitHash\": ${commit_json}, \
\"buildVersion\": ${number_json}, \"builtFrom\": \"Local\", \"readyToRelease\": ${ready}, \"dateString\": \"${date}\"}\n")

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${OUTPUT}.new" "${content}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
