#include "HalvornTools/debug/Tweaks/ResolutonView.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Screen.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

std::vector<Engine::Resolution> ResolutonView::Steps(Engine::Resolution current)
{
    std::vector<Engine::Resolution> steps{current};
    while (static_cast<int>(steps.size()) < kStepsCount) {
        const auto& last = steps.back();
        steps.push_back({last.width * 2 / 3, last.height * 2 / 3, last.refreshRate});
    }
    return steps;
}

void ResolutonView::Awake()
{
    const Engine::Resolution current = Engine::Screen::currentResolution();
    resolutions = Steps(current);
    auto* dropdown = view.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    std::vector<std::string> texts;
    for (const auto& resolution : resolutions) texts.push_back(resolution.ToString());
    dropdown->AddOptions(texts);
    const auto found = std::find(resolutions.begin(), resolutions.end(), current);
    dropdown->SetValue(static_cast<int>(found - resolutions.begin()));
    Engine::Ref<ResolutonView> self(this);
    subscriptions_ += dropdown->onValueChanged.Subscribe([self](int i) {
        if (auto* picker = self.Get()) picker->OnChanged(i);
    });
}

void ResolutonView::OnChanged(int i)
{
    if (i < 0 || i >= static_cast<int>(resolutions.size())) {
        Engine::Debug::LogError("resolution " + std::to_string(i) + " is not in the list");
        return;
    }
    const auto& picked = resolutions[static_cast<std::size_t>(i)];
    Engine::Debug::Log("change resolution from " + Engine::Screen::currentResolution().ToString() + " to " +
                       picked.ToString());
    Engine::Screen::SetResolution(picked.width, picked.height, true, picked.refreshRate);
}

} // namespace HalvornTools::DebugTools
