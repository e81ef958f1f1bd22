/*
 * Lights or darkens the star's ActiveStar object and raises eSelected with its index on a click.
 */
#include "game/meta/RateUs/RateStar.h"

#include "platform/engine/GameObject.h"

namespace Roadix {

void RateStar::SetActive(bool active)
{
    if (Engine::GameObject* lit = ActiveStar.Get()) lit->SetActive(active);
}

void RateStar::OnPointerClick(Engine::UI::PointerEventData&) { eSelected.Invoke(index); }

} // namespace Roadix
