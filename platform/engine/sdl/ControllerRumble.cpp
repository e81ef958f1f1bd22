/*
 * Opens the game controllers SDL reports and rumbles those that can. Available and Play both start
 * with Refresh, which brings the shared list of open handles up to date by polling, so no device
 * events need handling here. After CloseAll, the next call to either opens the controllers again.
 */
#include "platform/engine/sdl/ControllerRumble.h"

#include "platform/engine/Log.h"

#include <SDL.h>

#include <vector>

namespace Engine {

namespace {

std::vector<SDL_GameController*>& Open()
{
    static std::vector<SDL_GameController*> controllers;
    return controllers;
}

// Drops controllers that went away and opens the ones that came.
std::vector<SDL_GameController*>& Refresh()
{
    auto& open = Open();
    // A stopped subsystem has freed every controller it had opened: forget them unclosed.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) open.clear();
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        // Starting the subsystem is tried again on each call, but a failure is logged only once.
        static bool reported = false;
        if (!reported) Engine::Debug::LogWarning(std::string("No game controllers: ") + SDL_GetError());
        reported = true;
        return open;
    }
    // Polls the devices first, so the attachment test below sees their current state.
    SDL_GameControllerUpdate();
    std::erase_if(open, [](SDL_GameController* controller) {
        if (SDL_GameControllerGetAttached(controller)) return false;
        SDL_GameControllerClose(controller);
        return true;
    });
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        // Device indices shift as controllers come and go, while the instance id lasts as long as
        // the connection; matching on it avoids opening one twice.
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
        bool known = false;
        for (SDL_GameController* controller : open)
            known = known || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == id;
        if (known) continue;
        if (SDL_GameController* controller = SDL_GameControllerOpen(i)) open.push_back(controller);
    }
    return open;
}

} // namespace

bool ControllerRumble::Available()
{
    for (SDL_GameController* controller : Refresh())
        if (SDL_GameControllerHasRumble(controller)) return true;
    return false;
}

bool ControllerRumble::Play(std::uint32_t ms)
{
    // The rumble call stands left of the || below, so the remaining controllers still rumble after
    // one has succeeded.
    bool played = false;
    for (SDL_GameController* controller : Refresh())
        if (SDL_GameControllerHasRumble(controller))
            played = SDL_GameControllerRumble(controller, kDefaultStrength, kDefaultStrength, ms) == 0 || played;
    return played;
}

void ControllerRumble::CloseAll()
{
    // If the subsystem has stopped, its handles are already freed and may only be forgotten.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (SDL_GameController* controller : Open()) SDL_GameControllerClose(controller);
    Open().clear();
}

} // namespace Engine
