#include "HalvornTools/debug/Tweaks/ResolutionsDropdown.h"

#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

std::string ResolutionsDropdown::GetResolutionString(const Engine::Resolution& resolution)
{
    return Engine::Format("{0}x{1} {2}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

void ResolutionsDropdown::Awake()
{
    resolutions = Engine::Screen::resolutions();
    auto* picker = dropdown.Get();
    if (!picker) return;
    // The template's selection stays as it is.
    const int selected = picker->value();
    picker->ClearOptions();
    std::vector<std::string> texts;
    for (const auto& resolution : resolutions) texts.push_back(GetResolutionString(resolution));
    picker->AddOptions(texts);
    picker->SetValueWithoutNotify(selected);
    Engine::Ref<ResolutionsDropdown> self(this);
    subscriptions_ += picker->onValueChanged.Subscribe([self](int i) {
        if (auto* view = self.Get()) view->OnChanged(i);
    });
}

void ResolutionsDropdown::OnChanged(int i)
{
    if (i < 0 || i >= static_cast<int>(resolutions.size())) {
        Engine::Debug::LogError("resolution " + std::to_string(i) + " is not in the list");
        return;
    }
    const auto& picked = resolutions[static_cast<std::size_t>(i)];
    Engine::Screen::SetResolution(picked.width, picked.height, true, picked.refreshRate);
    Engine::Debug::Log("Resolution changed to " + GetResolutionString(picked));
}

} // namespace HalvornTools::DebugTools
