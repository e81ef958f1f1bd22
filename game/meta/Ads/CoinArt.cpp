/*
 * Draws a coin from three tinted built-in sprites, with each size and offset taken as a fraction
 * of the diameter so that the coin scales as a whole. The rim and the shine are children of the
 * disc, so moving or hiding the returned object takes them along.
 */
#include "game/meta/Ads/CoinArt.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"

namespace Roadix::CoinArt {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

Engine::GameObject* Create(const std::string& name, Engine::Transform* parent, float diameter, Vector2 at)
{
    EUI::Image* disc = EUI::DefaultControls::CreateImage(name, parent, Vector2(diameter, diameter), Color(1.0f, 0.78f, 0.12f, 1));
    disc->sprite = EUI::BuiltInSprites::Circle();
    EUI::RectTransform::Of(disc->gameObject())->SetAnchoredPosition(at);
    // At a diameter of 130 the ring is 101.4 across, which leaves a 14.3 wide band of the disc
    // outside it.
    const float rimSize = diameter * 0.78f;
    EUI::Image* rim = EUI::DefaultControls::CreateImage("Rim", disc->transform(), Vector2(rimSize, rimSize),
                                                        Color(0.85f, 0.55f, 0.05f, 1));
    rim->sprite = EUI::BuiltInSprites::Ring();
    const float spot = diameter * 0.2f;
    EUI::Image* shine = EUI::DefaultControls::CreateImage("Shine", disc->transform(), Vector2(spot, spot),
                                                          Color(1.0f, 0.95f, 0.7f, 1));
    shine->sprite = EUI::BuiltInSprites::Circle();
    // At a diameter of 130 the spot is 26 across and is shifted 26 to the left and 26 up.
    EUI::RectTransform::Of(shine->gameObject())->SetAnchoredPosition(Vector2(-diameter * 0.2f, diameter * 0.2f));
    return disc->gameObject();
}

} // namespace Roadix::CoinArt
