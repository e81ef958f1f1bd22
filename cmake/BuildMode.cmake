# Writes the build mode resource (the BuildModeSettings settings object) at build time:
#   cmake -DOUTPUT=<file> -DMODE=<Develop|Test|Release> -P BuildMode.cmake
# The mode comes from the configure preset (ROADIX_BUILD_MODE), so a release build can never
# ship with the debug side switched on. The file is rewritten only when its content changes.

if(NOT OUTPUT OR NOT MODE)
  message(FATAL_ERROR "BuildMode.cmake needs OUTPUT and MODE")
endif()
if(NOT MODE MATCHES "^(Develop|Test|Release)$")
  message(FATAL_ERROR "Unknown build mode \"${MODE}\": Develop, Test or Release")
endif()

set(content "{\"$type\": \"HalvornTools.BuildModeSettings\", \"_mode\": \"${MODE}\"}\n")

get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
file(WRITE "${OUTPUT}.new" "${content}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
