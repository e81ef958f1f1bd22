/*
 * Builds the shared pieces of the game's screens from the engine's default controls. A screen
 * starts with ScreenRoot, gets its backdrop and card from Card, and then has labels, rows and
 * buttons placed on that card. Positions are measured from the card's edges through anchors and
 * pivots: labels and rows count down from the top, buttons count up from the bottom. Button and
 * CloseButton both pass through Clicks, so callers need not add the sound themselves.
 */
#include "game/meta/Screens/ScreenArt.h"

#include "HalvornTools/interface/Audio/GeneratedClips.h"
#include "HalvornTools/interface/Buttons/HLVButton.h"
#include "HalvornTools/interface/WindowCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Roadix::ScreenArt {

using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

void Clicks(Engine::UI::Button& button)
{
    HalvornTools::UI::HLVButton::AddTo(button, HalvornTools::Audio::GeneratedClips::Get("Click"));
}

Engine::GameObject* ScreenRoot(const std::string& name, Engine::Transform* parent)
{
    Engine::GameObject* root = DefaultControls::CreateUIObject(name, parent);
    DefaultControls::Stretch(RectTransform::Of(root));
    root->SetActive(false);
    return root;
}

Engine::Transform* Card(Engine::GameObject& root, Vector2 size)
{
    auto* dim = root.AddComponent<Engine::UI::Image>();
    dim->color = kBackdrop;
    return DefaultControls::CreatePanel("Card", root.transform(), size, kCard)->transform();
}

Engine::UI::Text* Label(Engine::Transform* parent, const std::string& name, const std::string& text, float fontSize,
                        float fromTop, Engine::Color color)
{
    Engine::UI::Text* label =
        DefaultControls::CreateText(name, parent, text, fontSize, color, Engine::UI::TextAnchor::MiddleCenter);
    auto* rect = RectTransform::Of(label->gameObject());
    // Anchored across the card's whole top edge, so the width in the size delta is relative: -60
    // leaves 30 free on each side. On a 640 wide card, size 44 text at fromTop 30 gets a box 580
    // wide and 66 high, from 30 to 96 below the top.
    rect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    rect->SetSizeDelta(Vector2(-60, fontSize * 1.5f));
    rect->SetAnchoredPosition(Vector2(0, -fromTop));
    return label;
}

Engine::UI::Button* Button(Engine::Transform* parent, const std::string& name, const std::string& label,
                           Engine::Color color, Vector2 size, float x, float fromBottom)
{
    Engine::UI::Button* button = DefaultControls::CreateButton(name, parent, label, size);
    auto* rect = RectTransform::Of(button->gameObject());
    // Anchor and pivot are both at the bottom centre, so x moves the button's middle while
    // fromBottom is the height of its lower edge.
    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(x, fromBottom));
    button->gameObject()->GetComponent<Engine::UI::Image>()->color = color;
    // The label is expected as the button's first child, as in LabelOf; a child put before it
    // would break both.
    auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>();
    // Dark ink on the pale plain button, white on every other colour.
    text->color = color == kPlainButton ? kInk : Engine::Color::white;
    text->fontSize = 28;
    Clicks(*button);
    return button;
}

Engine::UI::Button* CloseButton(Engine::Transform* parent)
{
    Engine::UI::Button* close = HalvornTools::UI::WindowCard::AddCross(parent);
    Clicks(*close);
    return close;
}

std::string LabelOf(const Engine::UI::Button& button)
{
    // A button without children, or whose first child carries no text, answers an empty string.
    if (button.transform()->childCount() == 0) return {};
    auto* text = button.transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>();
    return text ? text->text : std::string();
}

} // namespace Roadix::ScreenArt

namespace Roadix::ScreenArt {

Engine::UI::Text* Row(Engine::Transform* parent, const std::string& name, const std::string& caption, float fromTop)
{
    // The same pivotX serves as anchor and pivot: 0 ties the text's left edge to the card's left,
    // 1 its right edge to the card's right. On a 760 wide card the caption covers 60 to 360 and
    // the value 480 to 700.
    auto place = [&](Engine::UI::Text* text, float pivotX, float x) {
        auto* rect = RectTransform::Of(text->gameObject());
        rect->SetAnchors(Engine::Vector2(pivotX, 1), Engine::Vector2(pivotX, 1));
        rect->SetPivot(Engine::Vector2(pivotX, 1));
        rect->SetAnchoredPosition(Engine::Vector2(x, -fromTop));
    };
    Engine::UI::Text* label = DefaultControls::CreateText(name + "Caption", parent, caption, 30, kInk,
                                                          Engine::UI::TextAnchor::MiddleLeft, Engine::Vector2(300, 44));
    place(label, 0, 60);
    Engine::UI::Text* value = DefaultControls::CreateText(name, parent, "", 30, kInk,
            Engine::UI::TextAnchor::MiddleRight,
                                                          Engine::Vector2(220, 44));
    place(value, 1, -60);
    return value;
}

} // namespace Roadix::ScreenArt
