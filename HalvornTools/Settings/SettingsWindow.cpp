/*
 * Builds the settings window in code and shows it. Build turns a root object into a dimming
 * backdrop with a card, and Row makes each switch a button that carries its own ToggleView. A
 * press goes first to that view's handler and then to the onValueChanged listener added in Build,
 * which refreshes the whole group and saves. The texts and pictures made on the way are recorded
 * in a SettingsCustomization on the root.
 */
#include "HalvornTools/Settings/SettingsWindow.h"

#include "HalvornTools/Build/BuildInfoView.h"
#include "HalvornTools/Settings/AudioSettingsView.h"
#include "HalvornTools/Settings/HapticSettingsView.h"
#include "HalvornTools/Settings/HighFPSSettingsView.h"
#include "HalvornTools/Settings/MusicSettingsView.h"
#include "HalvornTools/Settings/SettingsCustomization.h"
#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "HalvornTools/Settings/SoundSettingsView.h"
#include "HalvornTools/interface/Audio/GeneratedClips.h"
#include "HalvornTools/interface/Buttons/HLVButton.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/WindowCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <vector>

namespace HalvornTools {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

const Color kInk(0.15f, 0.17f, 0.22f, 1.0f);
const Color kRow(0.90f, 0.91f, 0.94f, 1.0f);
const Color kOn(0.20f, 0.72f, 0.36f, 1.0f);
const Color kOff(0.62f, 0.64f, 0.69f, 1.0f);
const Vector2 kCardSize(620, 580);
const Vector2 kRowSize(540, 66);
constexpr float kFirstRow = 110;
// With rows 66 high this leaves 14 units between them. The fifth row (index 4) starts at 110 + 4 *
// 80 = 430 and ends at 496, inside the card's height of 580; a sixth would end at 576 and reach
// into the strip of the build text.
constexpr float kRowStep = 80;

// Presses of the window's buttons click through the sound player.
void Clicks(Engine::UI::Button* button) { UI::HLVButton::AddTo(*button, Audio::GeneratedClips::Get("Click")); }

// The "ON" or "OFF" pill at a row's right end; takes no presses of its own.
Engine::UI::Image* Pill(Engine::Transform* row, const char* name, const char* label, Color color)
{
    Engine::UI::Image* pill = DefaultControls::CreatePanel(name, row, Vector2(120, 48), color);
    pill->raycastTarget = false;
    auto* rect = RectTransform::Of(pill->gameObject());
    // Anchor and pivot both sit at the middle of the right edge, so the x of -10 leaves a 10-unit
    // gap to the row's end whatever the row's width.
    rect->SetAnchors(Vector2(1, 0.5f), Vector2(1, 0.5f));
    rect->SetPivot(Vector2(1, 0.5f));
    rect->SetAnchoredPosition(Vector2(-10, 0));
    Engine::UI::Text* text = DefaultControls::CreateText("Text", pill->transform(), label, 26, Color::white,
                                                         Engine::UI::TextAnchor::MiddleCenter, Vector2(120, 48));
    // The label covers the whole pill, so it has to let presses through as well.
    text->raycastTarget = false;
    return pill;
}

// One switch: the whole row is its button, the caption on the left and the pill that matches
// the switch on the right.
template <typename TView>
ToggleView* Row(Engine::Transform* card, SettingsCustomization& customization, const char* name, const char* caption,
                int index)
{
    Engine::UI::Button* button = DefaultControls::CreateButton(name, card, caption, kRowSize);
    button->gameObject()->GetComponent<Engine::UI::Image>()->color = kRow;
    auto* rect = RectTransform::Of(button->gameObject());
    // Rows hang from the middle of the card's top edge, where y grows upwards, hence the minus
    // sign below: index 2 lands at -(110 + 80 * 2) = -270.
    rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    rect->SetAnchoredPosition(Vector2(0, -(kFirstRow + kRowStep * static_cast<float>(index))));
    // The caption is taken by position, as the button's first child. The pills are added later and
    // so come after it.
    auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>();
    label->alignment = Engine::UI::TextAnchor::MiddleLeft;
    label->fontSize = 30;
    label->color = kInk;
    label->margin = Engine::Vector4(24, 0, 0, 0);
    Clicks(button);

    // Both pills occupy the same place; ToggleView::Refresh activates one and deactivates the
    // other.
    Engine::UI::Image* on = Pill(button->transform(), "On", "ON", kOn);
    Engine::UI::Image* off = Pill(button->transform(), "Off", "OFF", kOff);
    // The references are filled in after the component exists. ToggleView::Awake hooks the button
    // only if it is set by then, so Awake has to run after these assignments for presses to work.
    auto* view = button->gameObject()->AddComponent<TView>();
    view->button = Engine::Ref<Engine::UI::Button>(button);
    view->onParent = Engine::Ref<Engine::GameObject>(on->gameObject());
    view->offParent = Engine::Ref<Engine::GameObject>(off->gameObject());
    // The three lists grow together, one entry per row, so the same position in each belongs to
    // the same row.
    customization.captions.emplace_back(label);
    customization.ons.emplace_back(on);
    customization.offs.emplace_back(off);
    return view;
}

// The root comes first because it is the card's parent and carries the window component that the
// cross closes.
void Build(Engine::GameObject& root)
{
    UI::FillParentRect::Fill(RectTransform::Of(&root));
    root.AddComponent<Engine::UI::Image>()->color = Color(0.0f, 0.0f, 0.0f, 0.55f);
    auto* window = root.AddComponent<SettingsWindow>();
    // Has to exist before the rows, since each Row call appends its caption and pills to it.
    auto* customization = root.AddComponent<SettingsCustomization>();

    Engine::UI::Image* card = DefaultControls::CreatePanel("Window", root.transform(), kCardSize, Color(0.97f, 0.97f, 0.98f, 1.0f));
    Engine::UI::Text* header = DefaultControls::CreateText("Header", card->transform(), "Settings", 44, kInk,
                                                           Engine::UI::TextAnchor::MiddleCenter);
    auto* headerRect = RectTransform::Of(header->gameObject());
    // The header stretches with the card's top edge, so its size delta is relative: 620 - 160 =
    // 460 wide, which leaves 80 on each side, room for the cross. It spans 20 to 90 below the top,
    // 20 above the first row.
    headerRect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    headerRect->SetPivot(Vector2(0.5f, 1));
    headerRect->SetSizeDelta(Vector2(-160, 70));
    headerRect->SetAnchoredPosition(Vector2(0, -20));

    Engine::UI::Button* cross = UI::WindowCard::AddCross(card->transform());
    Clicks(cross);
    // The handler keeps a handle rather than the raw pointer, so a press that arrives after the
    // window is gone does nothing.
    Engine::Ref<SettingsWindow> self(window);
    cross->onClick.Add([self] {
        if (self) self->OnClosePressed();
    });

    Engine::Transform* c = card->transform();
    // A braced list evaluates its elements from left to right, so the rows are created, and the
    // customization lists filled, in index order 0 to 4.
    const std::vector<Engine::Ref<ToggleView>> rows = {
        Engine::Ref<ToggleView>(Row<Audio::AudioSettingsView>(c, *customization, "AudioToggle", "Sound and music", 0)),
        Engine::Ref<ToggleView>(Row<Audio::SoundSettingsView>(c, *customization, "SoundToggle", "Sound", 1)),
        Engine::Ref<ToggleView>(Row<Audio::MusicSettingsView>(c, *customization, "MusicToggle", "Music", 2)),
        Engine::Ref<ToggleView>(Row<Audio::HighFPSSettingsView>(c, *customization, "HighFPSToggle", "60 FPS", 3)),
        Engine::Ref<ToggleView>(Row<HapticSettingsView>(c, *customization, "VibrationToggle", "Vibration", 4)),
    };
    // The combined row and the single ones share switches, so each press shows them all anew;
    // the player's choice goes to disk at once rather than on quit.
    for (const Engine::Ref<ToggleView>& row : rows)
        row->onValueChanged.Add([rows](bool) {
            // Each listener owns a copy of the list, because the local one ends with Build.
            // Refreshing only redraws and raises no event, so the listeners cannot set each other
            // off.
            for (const Engine::Ref<ToggleView>& each : rows)
                if (each) each->Refresh();
            // ToggleView raises the event after SetValue, so the new value is already set when
            // this runs.
            Engine::PlayerPrefs::Save();
        });

    // The last y is -580 + 56 = -524, taken from the card's height so that the text stays at the
    // bottom if kCardSize changes.
    Engine::UI::Text* info = UI::WindowCard::AddText(c, "Info", 18, Color(0.45f, 0.47f, 0.52f, 1.0f),
                                                     Engine::UI::TextAnchor::MiddleCenter, Vector2(30, 16), Vector2(-30, -kCardSize.y + 56));
    info->gameObject()->AddComponent<BuildInfoView>()->buildInfo = Engine::Ref<Engine::UI::Text>(info);

    // Row has already recorded the captions and pills; the parts that occur once are recorded
    // here.
    customization->header = Engine::Ref<Engine::UI::Text>(header);
    customization->info = Engine::Ref<Engine::UI::Text>(info);
    customization->window = Engine::Ref<Engine::UI::Image>(card);
    customization->cross = Engine::Ref<Engine::UI::Image>(cross->gameObject()->GetComponent<Engine::UI::Image>());
}

} // namespace

SettingsModuleSettings& SettingsWindow::settings() { return SettingsModuleSettings::instance(); }

// The template is read from the shared settings on every call, so one assigned at run time counts
// from the next Show.
void SettingsWindow::Show() { UI::Window::Show<SettingsWindow>(settings().window.windowTemplateOrNone()); }

Engine::Template SettingsWindow::BuiltInTemplate() { return Engine::Template(kBuiltInTemplate, Build); }

} // namespace HalvornTools
