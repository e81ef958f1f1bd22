/*
 * Supplies the toolkit's settings module with a code-built settings window. Install stores a
 * template made from kTemplateName and Build, and Build fills the root it is given: the toolkit's
 * window component first, then a card with a title, two switch rows and a cross. ToggleRow lays
 * out a row and attaches the view named by its template argument, so the two rows differ only in
 * that view, their names and their height on the card.
 */
#include "game/meta/Screens/GameSettingsWindow.h"

#include "HalvornTools/Settings/AudioSettingsView.h"
#include "HalvornTools/Settings/HapticSettingsView.h"
#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "game/meta/Screens/ScreenArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

namespace {

using Engine::Vector2;

// A caption and, on its right, the switch's button showing "On" or "Off".
template <typename View>
void ToggleRow(Engine::Transform* card, const std::string& name, const std::string& caption, float fromTop)
{
    // The value label that Row also creates stays empty, and the button takes its place. With
    // fromTop 150 the 44 high caption has its middle 172 below the card's top; the 56 high button
    // starts 220 over the bottom, so its middle is at 248, and 420 - 248 is 172 too.
    ScreenArt::Row(card, name, caption, fromTop);
    // Level with the caption (44 high, fromTop below the top of the 420 high card).
    Engine::UI::Button* button = ScreenArt::Button(card, name + "Toggle", "", ScreenArt::kPlainButton,
                                                   Vector2(150, 56), 190, 370 - fromTop);
    auto* view = button->gameObject()->AddComponent<View>();
    view->button = Engine::Ref<Engine::UI::Button>(button);
    // Both labels are stretched over the same button and nothing here hides either one; the view
    // receives them as onParent and offParent.
    for (const char* state : {"On", "Off"}) {
        Engine::UI::Text* label = Engine::UI::DefaultControls::CreateText(
            state, button->transform(), state, 28, ScreenArt::kInk, Engine::UI::TextAnchor::MiddleCenter);
        Engine::UI::DefaultControls::Stretch(Engine::UI::RectTransform::Of(label->gameObject()));
        (std::string(state) == "On" ? view->onParent : view->offParent) = Engine::Ref<Engine::GameObject>(label->gameObject());
    }
}

void Build(Engine::GameObject& root)
{
    HalvornTools::UI::FillParentRect::Fill(Engine::UI::RectTransform::Of(&root));
    auto* window = root.AddComponent<HalvornTools::SettingsWindow>();
    Engine::Transform* card = ScreenArt::Card(root, Vector2(640, 420));
    ScreenArt::Label(card, "Title", "Settings", 44, 30);
    ToggleRow<HalvornTools::Audio::AudioSettingsView>(card, "Sound", "Sound and music", 150);
    ToggleRow<HalvornTools::HapticSettingsView>(card, "Vibration", "Vibration", 250);
    Engine::UI::Button* close = ScreenArt::CloseButton(card);
    Engine::Ref<HalvornTools::SettingsWindow> self(window);
    // The handler keeps a Ref instead of the raw window pointer and tests it on each click.
    close->onClick.Add([self] {
        if (self) self->OnClosePressed();
    });
}

} // namespace

void GameSettingsWindow::Install()
{
    auto& entry = HalvornTools::SettingsModuleSettings::instance().window;
    // A template that is already set stays, so whoever sets one first decides the window.
    if (!entry.windowTemplateOrNone()) entry.windowTemplate = Engine::Template(kTemplateName, Build);
}

} // namespace Roadix
