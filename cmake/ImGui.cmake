# Dear ImGui from the system package (libimgui-dev). Its library already holds the SDL2
# platform backend; the SDL_Renderer backend ships only as a source among the package's
# examples and is compiled from there into imgui_sdl.
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
find_file(IMGUI_SDLRENDERER_SOURCE imgui_impl_sdlrenderer.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends
  NO_DEFAULT_PATH)
if(NOT IMGUI_SDLRENDERER_SOURCE)
  message(FATAL_ERROR "imgui_impl_sdlrenderer.cpp not found: install libimgui-dev")
endif()
find_path(IMGUI_BACKENDS_DIR imgui_impl_sdlrenderer.h PATHS /usr/include/imgui/backends NO_DEFAULT_PATH REQUIRED)
add_library(imgui_sdl STATIC ${IMGUI_SDLRENDERER_SOURCE})
target_include_directories(imgui_sdl SYSTEM PUBLIC ${IMGUI_BACKENDS_DIR})
target_link_libraries(imgui_sdl PUBLIC PkgConfig::IMGUI PkgConfig::SDL2)
target_compile_options(imgui_sdl PRIVATE -w)
