/*
 * Builds the coins button from default controls and a drawn coin, and can put it on the canvas
 * that holds the window root. The base class works from a window name, so the constructor sets it
 * to the coins window's template name.
 */
#include "game/meta/Ads/ShopButton.h"

#include "HalvornTools/interface/Windows.h"
#include "game/meta/Ads/CoinArt.h"
#include "game/meta/Ads/ShopWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

ShopButton::ShopButton() { windowName = ShopWindow::kTemplateName; }

ShopButton* ShopButton::Create(Engine::Transform* parent)
{
    EUI::Button* button = EUI::DefaultControls::CreateButton("ShopButton", parent, "Coins", Vector2(170, 54));
    auto* rect = EUI::RectTransform::Of(button->gameObject());
    // Anchors and pivot all lie at the top centre, so the offset of -12 keeps the button's upper
    // edge 12 units below the parent's top, whatever the parent's size.
    rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    rect->SetAnchoredPosition(Vector2(0, -12));
    button->gameObject()->GetComponent<EUI::Image>()->color = Color(0.16f, 0.18f, 0.24f, 0.9f);
    // The label is taken as the button's first child, so this lookup depends on the coin being
    // added after it.
    auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<EUI::Text>();
    label->color = Color::white;
    label->fontSize = 26;
    EUI::RectTransform::Of(label->gameObject())->SetAnchoredPosition(Vector2(22, 0));
    // The 36 wide coin covers -68 to -32 across a button that reaches from -85 to 85, while the
    // label was moved 22 to the right to make room.
    CoinArt::Create("Coin", button->transform(), 36, Vector2(-50, 0));
    return button->gameObject()->AddComponent<ShopButton>();
}

} // namespace Roadix

namespace Roadix {

ShopButton* ShopButton::CreateUnderWindows()
{
    HalvornTools::UI::Windows* windows = ShopWindow::windowRoot();
    Engine::Transform* canvas = windows != nullptr ? windows->transform()->parent() : nullptr;
    // A window root that has no parent ends here too, as there is then no canvas to hold the
    // button.
    if (canvas == nullptr) return nullptr;
    ShopButton* button = Create(canvas);
    // Later siblings are drawn on top. With the root at index 2, the button takes 2 and the root
    // moves to 3, so open windows cover the button.
    button->transform()->SetSiblingIndex(windows->transform()->GetSiblingIndex());
    return button;
}

} // namespace Roadix
