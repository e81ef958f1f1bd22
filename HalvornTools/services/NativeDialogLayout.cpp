#include "HalvornTools/services/NativeDialogLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::Services {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

const Color kInk(0.15f, 0.17f, 0.22f, 1.0f);
const Color kCard(0.97f, 0.97f, 0.98f, 1.0f);
const Color kOk(0.26f, 0.52f, 0.96f, 1.0f);
const Color kCancel(0.78f, 0.80f, 0.84f, 1.0f);

Engine::UI::Button* DialogButton(const char* name, Engine::Transform* card, const std::string& label, Color color,
                                 float x)
{
    Engine::UI::Button* button = DefaultControls::CreateButton(name, card, label, Vector2(220, 64));
    auto* rect = RectTransform::Of(button->gameObject());
    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(x, 28));
    button->gameObject()->GetComponent<Engine::UI::Image>()->color = color;
    auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>();
    text->fontSize = 28;
    text->color = color == kOk ? Color::white : kInk;
    return button;
}

} // namespace

NativeDialogLayout NativeDialogLayout::Build(Engine::GameObject& root, const std::string& title, const std::string& text,
                                             const std::string& okLabel, const std::string& cancelLabel)
{
    RectTransform::Of(&root);
    auto* canvas = root.AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->scaleMode = Engine::UI::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = Vector2(1280, 720);
    canvas->matchWidthOrHeight = 0.5f;
    canvas->UpdatePlacement();
    auto* dim = root.AddComponent<Engine::UI::Image>();
    dim->color = Color(0.0f, 0.0f, 0.0f, 0.55f);

    Engine::UI::Image* card = DefaultControls::CreatePanel("Card", root.transform(), Vector2(600, 340), kCard);

    NativeDialogLayout parts;
    parts.title = DefaultControls::CreateText("Title", card->transform(), title, 36, kInk,
                                              Engine::UI::TextAnchor::MiddleCenter);
    auto* titleRect = RectTransform::Of(parts.title->gameObject());
    titleRect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    titleRect->SetPivot(Vector2(0.5f, 1));
    titleRect->SetSizeDelta(Vector2(-40, 60));
    titleRect->SetAnchoredPosition(Vector2(0, -18));

    parts.text = DefaultControls::CreateText("Text", card->transform(), text, 26, kInk,
                                             Engine::UI::TextAnchor::MiddleCenter);
    auto* textRect = RectTransform::Of(parts.text->gameObject());
    textRect->SetAnchors(Vector2::zero, Vector2::one);
    textRect->SetOffsetMin(Vector2(30, 104));
    textRect->SetOffsetMax(Vector2(-30, -84));

    const bool two = !cancelLabel.empty();
    parts.ok = DialogButton("OkButton", card->transform(), okLabel, kOk, two ? 130.0f : 0.0f);
    if (two) parts.cancel = DialogButton("CancelButton", card->transform(), cancelLabel, kCancel, -130.0f);
    return parts;
}

} // namespace HalvornTools::Services
