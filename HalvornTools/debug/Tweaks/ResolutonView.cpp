/*
 * Derives its sizes from the resolution in use when the list is filled, then logs and applies the
 * one picked.
 */
#include "HalvornTools/debug/Tweaks/ResolutonView.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Screen.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

std::vector<Engine::Resolution> ResolutonView::Steps(Engine::Resolution current)
{
    // Integer division drops the fraction at every step: 1920x1080 is followed by 1280x720,
    // 853x480 and 568x320.
    std::vector<Engine::Resolution> steps{current};
    while (static_cast<int>(steps.size()) < kStepsCount) {
        const auto& last = steps.back();
        // The new entry is built from last before push_back can move the storage and invalidate
        // that reference.
        steps.push_back({last.width * 2 / 3, last.height * 2 / 3, last.refreshRate});
    }
    return steps;
}

std::vector<Engine::Resolution> ResolutonView::List() const { return Steps(Engine::Screen::currentResolution()); }

void ResolutonView::SelectFirst(Engine::UI::Dropdown& picker)
{
    const auto found = std::find(resolutions.begin(), resolutions.end(), Engine::Screen::currentResolution());
    picker.SetValue(static_cast<int>(found - resolutions.begin()));
}

void ResolutonView::Apply(const Engine::Resolution& picked)
{
    // Logged before the switch, while currentResolution still gives the old size.
    Engine::Debug::Log("change resolution from " + Engine::Screen::currentResolution().ToString() + " to " +
                       picked.ToString());
    Engine::Screen::SetResolution(picked.width, picked.height, true, picked.refreshRate);
}

} // namespace HalvornTools::DebugTools
