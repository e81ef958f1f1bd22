/*
 * Ties a label, an input field and a button into a small editor. A press parses the text, passes
 * the number to the derived view's SetValue and redraws from value(), so the label shows what the
 * setting really holds afterwards.
 */
#include "HalvornTools/debug/Tweaks/DebugNumberSetterView.h"

#include "HalvornTools/Utils/InvariantNumbers.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"

namespace HalvornTools::DebugTools {

void DebugNumberSetterView::Awake()
{
    Show();
    if (auto* button = set.Get()) {
        // The handler captures a Ref instead of this, so a press after the view is gone does
        // nothing.
        Engine::Ref<DebugNumberSetterView> self(this);
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->OnSetPressed();
        });
    }
}

void DebugNumberSetterView::Show()
{
    if (auto* label = curr.Get()) label->text = Engine::Format("{0} = {1}", shownName(), value());
}

void DebugNumberSetterView::OnSetPressed()
{
    auto* field = input.Get();
    std::int32_t typed = 0;
    if (!field || !InvariantNumbers::TryParseInt32(field->text(), typed)) return;
    Engine::Debug::Log(Engine::Format("change {0} from {1} to {2}", loggedName(), value(), typed));
    SetValue(typed);
    Show();
}

} // namespace HalvornTools::DebugTools
