/*
 * Fills a dropdown from the derived picker's List and turns a pick back into the resolution at the
 * same index, so options and resolutions must keep one order. The change handler is subscribed
 * last, so the initial selection does not reach OnChanged.
 */
#include "HalvornTools/debug/Tweaks/ResolutionPicker.h"

#include "platform/engine/Log.h"

namespace HalvornTools::DebugTools {

void ResolutionPicker::Awake()
{
    resolutions = List();
    auto* picker = dropdown.Get();
    if (!picker) return;
    // Kept across the refill for pickers whose SelectFirst does nothing.
    const int selected = picker->value();
    picker->ClearOptions();
    std::vector<std::string> texts;
    for (const auto& resolution : resolutions) texts.push_back(Text(resolution));
    picker->AddOptions(texts);
    picker->SetValueWithoutNotify(selected);
    SelectFirst(*picker);
    Engine::Ref<ResolutionPicker> self(this);
    subscriptions_ += picker->onValueChanged.Subscribe([self](int i) {
        if (auto* view = self.Get()) view->OnChanged(i);
    });
}

void ResolutionPicker::OnChanged(int i)
{
    if (i < 0 || i >= static_cast<int>(resolutions.size())) {
        Engine::Debug::LogError("resolution " + std::to_string(i) + " is not in the list");
        return;
    }
    Apply(resolutions[static_cast<std::size_t>(i)]);
}

} // namespace HalvornTools::DebugTools
