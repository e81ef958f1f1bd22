/*
 * Builds a frame-rate label and refreshes its text from Update. Install calls Create, then
 * deactivates the label's object and stores it in the optimization settings, through which it can
 * be switched on later.
 */
#include "game/arena/Debug/FpsCounter.h"

#include "game/arena/Settings/OptimizationSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

void FpsCounter::Update()
{
    const float now = Engine::Time::realtimeSinceStartup();
    // _timer holds the real time after which the next refresh is due, so most frames leave here.
    if (!(now > _timer)) return;
    const float frame = Engine::Time::unscaledDeltaTime();
    // A frame of 0.016 s shows 62, as the cast drops the rest of 62.5; a zero length blanks the
    // text instead of dividing by zero.
    if (Engine::UI::Text* label = counterText.Get())
        label->text = frame > 0 ? std::to_string(static_cast<int>(1.0f / frame)) : std::string();
    _timer = now + _hudRefreshRate;
}

FpsCounter* FpsCounter::Create(Engine::Transform* canvas)
{
    Engine::UI::Text* label = Engine::UI::DefaultControls::CreateText(
        "FpsCounter", canvas, "", 28, Engine::Color::yellow, Engine::UI::TextAnchor::UpperLeft, Engine::Vector2(120, 36));
    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(label->gameObject());
    // Anchors and pivot share the top-left corner, so the offset below is a plain margin from it.
    rect->SetAnchors(Engine::Vector2(0, 1), Engine::Vector2(0, 1));
    rect->SetPivot(Engine::Vector2(0, 1));
    rect->SetAnchoredPosition(Engine::Vector2(12, -12));
    auto* counter = label->gameObject()->AddComponent<FpsCounter>();
    counter->counterText = Engine::Ref<Engine::UI::Text>(label);
    return counter;
}

FpsCounter* FpsCounter::Install(OptimizationSettings& optimization, Engine::Transform* canvas)
{
    FpsCounter* counter = Create(canvas);
    counter->gameObject()->SetActive(false);
    optimization.fpsCounter = Engine::Ref<Engine::GameObject>(counter->gameObject());
    return counter;
}

} // namespace Roadix
