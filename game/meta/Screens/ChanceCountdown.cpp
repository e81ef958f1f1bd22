/*
 * Advances a countdown held by the caller and builds the bar that displays it. Step keeps no
 * state: the caller owns elapsed, resets it for a new countdown and acts when the answer turns
 * true.
 */
#include "game/meta/Screens/ChanceCountdown.h"

#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <cmath>
#include <string>

namespace Roadix {

bool ChanceCountdown::Step(float& elapsed, float deltaTime, int length, int refuseDelay, Engine::UI::Text* label,
                           Engine::UI::Image* bar, Engine::GameObject* refuseButton)
{
    elapsed += deltaTime;
    // Rounds the remaining time up to whole seconds: with length 5, elapsed 0.9 shows 5, 1.2 shows
    // 4 and 5.0 shows 0.
    if (label) label->text = std::to_string(length - static_cast<int>(std::floor(elapsed)));
    // With length 5 and elapsed 1.25 the bar is 0.75 full; a length of zero gives an empty bar
    // instead of a division by zero.
    if (bar) bar->fillAmount = length > 0 ? (static_cast<float>(length) - elapsed) / static_cast<float>(length) : 0.0f;
    // The button is only ever switched on here, so the caller has to hide it before a countdown
    // starts.
    if (refuseButton && elapsed >= static_cast<float>(refuseDelay)) refuseButton->SetActive(true);
    return elapsed >= static_cast<float>(length);
}

Engine::UI::Image* ChanceCountdown::CreateBar(Engine::Transform* parent, float fromTop, Engine::Vector2 size)
{
    using Engine::UI::DefaultControls;
    using Engine::UI::RectTransform;
    Engine::UI::Image* track =
        DefaultControls::CreateImage("ProgressTrack", parent, size, Engine::Color(0.80f, 0.82f, 0.86f, 1.0f));
    RectTransform* rect = RectTransform::Of(track->gameObject());
    // Anchors and pivot sit at the top centre, so the negative offset below puts the track's top
    // edge fromTop under the parent's top.
    rect->SetAnchors(Engine::Vector2(0.5f, 1), Engine::Vector2(0.5f, 1));
    rect->SetPivot(Engine::Vector2(0.5f, 1));
    rect->SetAnchoredPosition(Engine::Vector2(0, -fromTop));
    Engine::UI::Image* bar = DefaultControls::CreateImage("ProgressBar", track->transform(), size, ScreenArt::kMainButton);
    DefaultControls::Stretch(RectTransform::Of(bar->gameObject()));
    bar->type = Engine::UI::Image::Type::Filled;
    bar->fillMethod = Engine::UI::Image::FillMethod::Horizontal;
    bar->fillOrigin = 0;
    return bar;
}

} // namespace Roadix
