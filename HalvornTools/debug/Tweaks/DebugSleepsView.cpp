#include "HalvornTools/debug/Tweaks/DebugSleepsView.h"

#include "HalvornTools/debug/Tweaks/DebugSleeps.h"
#include "HalvornTools/Utils/InvariantNumbers.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"

namespace HalvornTools::DebugTools {

void DebugSleepsView::Awake()
{
    Show();
    if (auto* button = set.Get()) {
        Engine::Ref<DebugSleepsView> self(this);
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->OnSetPressed();
        });
    }
}

void DebugSleepsView::Show()
{
    if (auto* label = curr.Get()) label->text = Engine::Format("sleep = {0}", DebugSleeps::sleepMS());
}

void DebugSleepsView::OnSetPressed()
{
    auto* field = input.Get();
    std::int32_t value = 0;
    if (!field || !InvariantNumbers::TryParseInt32(field->text(), value)) return;
    Engine::Debug::Log(Engine::Format("change sleep from {0} to {1}", DebugSleeps::sleepMS(), value));
    DebugSleeps::SetSleepMS(value);
    Show();
}

} // namespace HalvornTools::DebugTools
