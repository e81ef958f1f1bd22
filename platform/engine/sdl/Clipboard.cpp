/*
 * Wraps SDL's clipboard calls, checking first that the video subsystem is running.
 */
#include "platform/engine/sdl/Clipboard.h"

#include <SDL.h>

namespace Engine {

bool Clipboard::HasText()
{
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE;
}

std::string Clipboard::GetText()
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText(); // never null; "" on failure
    std::string result = text ? text : "";
    // SDL allocated this text, so SDL_free must release it, once the copy is made.
    SDL_free(text);
    return result;
}

bool Clipboard::SetText(const std::string& text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace Engine
