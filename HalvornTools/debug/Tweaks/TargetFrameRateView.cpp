#include "HalvornTools/debug/Tweaks/TargetFrameRateView.h"

#include "HalvornTools/Utils/InvariantNumbers.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

void TargetFrameRateView::Awake()
{
    if (auto* button = set.Get()) {
        Engine::Ref<TargetFrameRateView> self(this);
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->OnSetPressed();
        });
    }
}

void TargetFrameRateView::Show()
{
    if (auto* label = curr.Get()) label->text = Engine::Format("TgtFrameRate = {0}", Engine::Screen::targetFrameRate());
}

void TargetFrameRateView::OnSetPressed()
{
    auto* field = input.Get();
    std::int32_t value = 0;
    if (!field || !InvariantNumbers::TryParseInt32(field->text(), value)) return;
    Engine::Debug::Log(
        Engine::Format("change targetFrameRate from {0} to {1}", Engine::Screen::targetFrameRate(), value));
    Engine::Screen::SetTargetFrameRate(value);
    Show();
}

} // namespace HalvornTools::DebugTools
