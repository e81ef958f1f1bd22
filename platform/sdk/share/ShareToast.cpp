/*
 * Builds a canvas with one panel and one text, and puts a ShareToast on the canvas object that
 * counts down and then destroys it. No pointer to the toast is kept: it is found again by its
 * object name, both to replace it and to read its message.
 */
#include "platform/sdk/share/ShareToast.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Sdk::Share {

namespace {

using Engine::Color;
using Engine::Vector2;
namespace EUI = Engine::UI;

constexpr int kSortingOrder = 900;

} // namespace

void ShareToast::Show(const std::string& message)
{
    if (!Engine::Runtime::Find()) return;
    // The old toast goes before another object takes the same name, so a lookup by name does not
    // meet two.
    if (Engine::GameObject* old = Engine::GameObject::Find(kObjectName)) Engine::Object::DestroyImmediate(old);

    EUI::Canvas* canvas = EUI::DefaultControls::CreateCanvas(kObjectName, Vector2(1280, 720));
    canvas->sortingOrder = kSortingOrder;
    canvas->gameObject()->AddComponent<ShareToast>();
    EUI::Image* panel = EUI::DefaultControls::CreatePanel("Panel", canvas->transform(), Vector2(460, 64),
                                                          Color(0.1f, 0.1f, 0.12f, 0.9f));
    EUI::RectTransform* rect = EUI::RectTransform::Of(panel->gameObject());
    // Anchors and pivot sit at the bottom centre, so the 48 below is the gap between the canvas's
    // bottom edge and the panel's.
    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(0, 48));
    EUI::Text* text = EUI::DefaultControls::CreateText("Message", panel->transform(), message, 26, Color::white,
                                                       EUI::TextAnchor::MiddleCenter);
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(text->gameObject()));
    // Neither part is a raycast target, so the message does not catch clicks meant for what lies
    // under it.
    text->raycastTarget = false;
    panel->raycastTarget = false;
}

std::string ShareToast::shownMessage()
{
    Engine::GameObject* toast = Engine::GameObject::Find(kObjectName);
    if (!toast) return {};
    // The path repeats the names given in Show; renaming either object there makes this answer
    // empty.
    Engine::Transform* message = toast->transform()->Find("Panel/Message");
    if (!message) return {};
    auto* text = message->gameObject()->GetComponent<EUI::Text>();
    return text ? text->text : std::string();
}

void ShareToast::Update()
{
    remaining -= Engine::Time::unscaledDeltaTime();
    if (remaining <= 0) Engine::Object::Destroy(gameObject());
}

} // namespace Sdk::Share
