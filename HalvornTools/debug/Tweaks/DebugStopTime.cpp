/*
 * Flips the pause on the frame the key is released, so holding it down toggles nothing.
 */
#include "HalvornTools/debug/Tweaks/DebugStopTime.h"

#include "HalvornTools/Time/GameTime.h"
#include "platform/engine/sdl/Input.h"

namespace HalvornTools::DebugTools {

void DebugStopTime::Update()
{
    if (Engine::Input::Current().GetKeyUp(button)) GameTime::SetPause(!GameTime::paused());
}

} // namespace HalvornTools::DebugTools
