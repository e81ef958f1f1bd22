/*
 * Assembles the coins button from default controls and hands its label to a CarMoneyView as the
 * text that shows the amount. The coin and the plus are decoration placed on either side of that
 * label. The button is returned without a press handler.
 */
#include "game/meta/Views/CoinsButton.h"

#include "game/meta/Ads/CoinArt.h"
#include "game/meta/Views/CarMoneyView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Roadix::CoinsButton {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

Engine::UI::Button* Create(Engine::Transform* parent, const std::string& name)
{
    EUI::Button* button = EUI::DefaultControls::CreateButton(name, parent, "0", Vector2(200, 54));
    auto* rect = EUI::RectTransform::Of(button->gameObject());
    // Anchors and pivot share the parent's top centre, so the offset of -12 is the gap below the
    // top edge and holds whatever the parent's size.
    rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    rect->SetAnchoredPosition(Vector2(0, -12));
    button->gameObject()->GetComponent<EUI::Image>()->color = Color(0.16f, 0.18f, 0.24f, 0.9f);

    // The label is found by position, as the button's first child, so it is fetched before the
    // coin and the plus are added as further children.
    auto* amount = button->transform()->GetChild(0)->gameObject()->GetComponent<EUI::Text>();
    amount->color = Color::white;
    amount->fontSize = 28;
    EUI::RectTransform::Of(amount->gameObject())->SetAnchoredPosition(Vector2(4, 0));
    CoinArt::Create("Coin", button->transform(), 36, Vector2(-70, 0));

    EUI::Text* plus = EUI::DefaultControls::CreateText("Plus", button->transform(), "+", 36,
                                                       Color(0.99f, 0.80f, 0.20f, 1), EUI::TextAnchor::MiddleCenter,
                                                       Vector2(40, 54));
    EUI::RectTransform::Of(plus->gameObject())->SetAnchoredPosition(Vector2(76, 2));

    // The counter is added once its label is there: it reads the label when it wakes.
    auto* view = button->gameObject()->AddComponent<CarMoneyView>();
    view->dollarSign = false;
    // Points the counter at the button's own label, replacing the \"0\" the button was created
    // with as the amount is shown.
    view->money = Engine::Ref<EUI::Text>(amount);
    return button;
}

} // namespace Roadix::CoinsButton
