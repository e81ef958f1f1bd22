/*
 * Builds the text and buttons of a window card from the default controls, then places them
 * relative to the card with anchors, pivots and offsets. The close button is wired to its window
 * here, whereas the cross is returned without a handler.
 */
#include "HalvornTools/interface/WindowCard.h"

#include "HalvornTools/interface/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::UI {

using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

Engine::UI::Text* WindowCard::AddText(Engine::Transform* card, const std::string& name, float fontSize, Engine::Color color,
                                      Engine::UI::TextAnchor anchor, Vector2 offsetMin, Vector2 offsetMax)
{
    Engine::UI::Text* text = DefaultControls::CreateText(name, card, "", fontSize, color, anchor);
    auto* rect = RectTransform::Of(text->gameObject());
    // The anchors span the whole card, so the offsets act as insets: (20, 20) and (-20, -20) leave
    // a 20 unit margin on every side, and the text resizes with the card.
    rect->SetAnchors(Vector2::zero, Vector2::one);
    rect->SetOffsetMin(offsetMin);
    rect->SetOffsetMax(offsetMax);
    return text;
}

Engine::UI::Button* WindowCard::AddCloseButton(Engine::Transform* card, const std::string& name, const std::string& label,
                                               Vector2 size, float bottom, Engine::Color color, Window* window)
{
    Engine::UI::Button* button = DefaultControls::CreateButton(name, card, label, size);
    auto* rect = RectTransform::Of(button->gameObject());
    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(0, bottom));
    button->gameObject()->GetComponent<Engine::UI::Image>()->color = color;
    // Relies on CreateButton putting the label first among the button's children.
    button->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->color = Engine::Color::white;
    // A raw pointer could dangle here if the button outlives the window.
    Engine::Ref<Window> self(window);
    button->onClick.Add([self] {
        if (self) self->OnClosePressed();
    });
    return button;
}

Engine::UI::Button* WindowCard::AddCross(Engine::Transform* card)
{
    Engine::UI::Button* close = DefaultControls::CreateButton("CloseButton", card, "X", Vector2(56, 56));
    auto* rect = RectTransform::Of(close->gameObject());
    rect->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    rect->SetPivot(Vector2(1, 1));
    // Anchor and pivot both sit in the top-right corner, so negative values move inward: the 56
    // unit square spans 14 to 70 units from the top and right edges.
    rect->SetAnchoredPosition(Vector2(-14, -14));
    close->gameObject()->GetComponent<Engine::UI::Image>()->color = Engine::Color(0.86f, 0.87f, 0.90f, 1.0f);
    return close;
}

} // namespace HalvornTools::UI
