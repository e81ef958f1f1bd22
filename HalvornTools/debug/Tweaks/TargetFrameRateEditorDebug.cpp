/*
 * Tests a compile-time flag first, so while kInEditor is false SetTargetFrameRate is never called.
 */
#include "HalvornTools/debug/Tweaks/TargetFrameRateEditorDebug.h"

#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

void TargetFrameRateEditorDebug::Start()
{
    if (kInEditor && how == HowToChangeFPS::ApplicationTargetFrameRate) Engine::Screen::SetTargetFrameRate(targetFrameRate);
}

} // namespace HalvornTools::DebugTools
