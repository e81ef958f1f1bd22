/*
 * Builds the what's-new window in code and registers that builder as a template under
 * kBuiltInTemplate. A static initializer does the registration, and WhatsNewPrefab passes the same
 * name and builder to its own template. The builder leaves the heading and the body text in the
 * window's title and whatsNew references, through which the shown text can be set later.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/NewVersionWindow.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/WindowCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::ECSGame::DataMigration {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

namespace {

const Color kInk(0.15f, 0.17f, 0.22f, 1.0f);
const Color kAccent(0.98f, 0.62f, 0.16f, 1.0f);

// A dimmed screen, a card with a coloured heading band, the text and a close button.
void BuildNewVersionWindow(Engine::GameObject& root)
{
    UI::FillParentRect::Fill(RectTransform::Of(&root));
    root.AddComponent<Engine::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.55f);
    auto* window = root.AddComponent<NewVersionWindow>();

    Engine::UI::Image* card =
        DefaultControls::CreatePanel("Window", root.transform(), Vector2(760, 900), Color(0.97f, 0.97f, 0.98f, 1.0f));
    Engine::UI::Image* band = DefaultControls::CreatePanel("Band", card->transform(), Vector2(0, 120), kAccent);
    auto* bandRect = RectTransform::Of(band->gameObject());
    // Both anchors lie on the card's top edge, at its left and right ends. The zero width delta
    // below therefore means the card's full width, and 120 is the band's height.
    bandRect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    bandRect->SetPivot(Vector2(0.5f, 1));
    bandRect->SetSizeDelta(Vector2(0, 120));
    bandRect->SetAnchoredPosition(Vector2(0, 0));

    Engine::UI::Text* title = DefaultControls::CreateText("Title", band->transform(), "What's new", 44, Color::white,
                                                          Engine::UI::TextAnchor::MiddleCenter);
    UI::FillParentRect::Fill(RectTransform::Of(title->gameObject()));

    // The insets leave 130 at the bottom for the 80-high button and 150 at the top for the
    // 120-high band.
    Engine::UI::Text* text = UI::WindowCard::AddText(card->transform(), "WhatsNew", 30, kInk,
                                                     Engine::UI::TextAnchor::UpperLeft, Vector2(40, 130), Vector2(-40, -150));
    UI::WindowCard::AddCloseButton(card->transform(), "CloseButton", "OK", Vector2(260, 80), 36, kAccent, window);

    window->title = Engine::Ref<Engine::UI::Text>(title);
    window->whatsNew = Engine::Ref<Engine::UI::Text>(text);
}

// The comma expression gives the call an initializer to run in; the constant's value carries no
// information.
const bool kRegistered = (NewVersionWindow::RegisterBuiltInTemplate(), true);

} // namespace

void NewVersionWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kBuiltInTemplate, BuildNewVersionWindow); }

WhatsNewPrefab::WhatsNewPrefab() : UI::WindowPrefabSettings<NewVersionWindow>()
{
    windowTemplate = Engine::Template(NewVersionWindow::kBuiltInTemplate, BuildNewVersionWindow);
}

} // namespace HalvornTools::ECSGame::DataMigration
