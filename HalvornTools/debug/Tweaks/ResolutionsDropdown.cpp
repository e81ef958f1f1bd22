/*
 * Offers the modes that Screen reports. The base picker calls List and Text while it fills the
 * dropdown, and Apply with the entry picked.
 */
#include "HalvornTools/debug/Tweaks/ResolutionsDropdown.h"

#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

std::string ResolutionsDropdown::GetResolutionString(const Engine::Resolution& resolution)
{
    // For example, 1280, 720 and 60 give "1280x720 60Hz".
    return Engine::Format("{0}x{1} {2}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

std::vector<Engine::Resolution> ResolutionsDropdown::List() const { return Engine::Screen::resolutions(); }

void ResolutionsDropdown::Apply(const Engine::Resolution& picked)
{
    Engine::Screen::SetResolution(picked.width, picked.height, true, picked.refreshRate);
    Engine::Debug::Log("Resolution changed to " + GetResolutionString(picked));
}

} // namespace HalvornTools::DebugTools
