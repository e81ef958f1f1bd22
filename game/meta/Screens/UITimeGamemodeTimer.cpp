/*
 * Counts game time down on a text label and runs a callback when it reaches zero. Show starts the
 * clock, Update lowers it each frame and redraws the label, and Hide stops it early without
 * running the callback. The component sits on the label's own object, so activating or hiding that
 * object covers both.
 */
#include "game/meta/Screens/UITimeGamemodeTimer.h"

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Roadix {

// Calling it while the clock runs restarts it with the new time and callback. A duration of zero
// shows "0m 0s" and ends at the next Update.
void UITimeGamemodeTimer::Show(float duration, std::function<void()> onTimeIsUp)
{
    running_ = true;
    timeLeft_ = duration;
    onTimeIsUp_ = std::move(onTimeIsUp);
    gameObject()->SetActive(true);
    Refresh();
}

void UITimeGamemodeTimer::Hide()
{
    running_ = false;
    onTimeIsUp_ = nullptr;
    gameObject()->SetActive(false);
}

std::string UITimeGamemodeTimer::text() const
{
    // Whole seconds still to go: a clock started at 360 s shows 6m 0s for its first second.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, timeLeft_)));
    // Seconds are not padded: 64.2 s rounds up to 65 and reads "1m 5s".
    return Engine::Format("{0}m {1}s", seconds / 60, seconds % 60);
}

void UITimeGamemodeTimer::Refresh()
{
    if (Engine::UI::Text* label = timerText.Get()) label->text = text();
}

void UITimeGamemodeTimer::Update()
{
    if (!running_) return;
    timeLeft_ -= Engine::Time::deltaTime();
    if (timeLeft_ > 0) {
        Refresh();
        return;
    }
    // The last frame usually overshoots, so the value is put back to 0 for lastDuration.
    timeLeft_ = 0;
    Refresh();
    // Taken out first because Hide clears the member. Running it after Hide also lets the callback
    // call Show again without the new clock being hidden.
    auto callback = std::move(onTimeIsUp_);
    Hide();
    if (callback) callback();
}

UITimeGamemodeTimer* UITimeGamemodeTimer::Create(Engine::Transform* parent)
{
    using namespace Engine::UI;
    Text* label = DefaultControls::CreateText("TimeGamemodeTimer", parent, "", 40, Engine::Color::white,
                                              TextAnchor::MiddleCenter, Engine::Vector2(200, 56));
    RectTransform* rect = RectTransform::Of(label->gameObject());
    rect->SetAnchors(Engine::Vector2(0.5f, 1.0f), Engine::Vector2(0.5f, 1.0f));
    rect->SetPivot(Engine::Vector2(0.5f, 1.0f));
    // Anchor and pivot are both at the top centre, so this hangs the label 16 units below the top
    // edge.
    rect->SetAnchoredPosition(Engine::Vector2(0, -16));
    auto* timer = label->gameObject()->AddComponent<UITimeGamemodeTimer>();
    timer->timerText = Engine::Ref<Text>(label);
    label->gameObject()->SetActive(false);
    return timer;
}

} // namespace Roadix
