/*
 * Builds the rating window in code and turns star taps into a rating that is reported, and for
 * five stars also opens the store. Awake numbers the stars and subscribes to them and the buttons;
 * a tap goes through SetStarActive into lastIndex, which Rate reads. Rating and closing both end
 * in Close, which counts the showing and hides the window.
 */
#include "game/meta/RateUs/UIRateUsWindow.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/services/RateApp/RateApp.h"
#include "HalvornTools/services/RateApp/RateAppWindowArt.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarsRateApp.h"
#include "game/meta/RateUs/RateStar.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

namespace {

namespace Art = HalvornTools::RateApp::WindowArt;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

constexpr int kStars = 5;

void Build(Engine::GameObject& root)
{
    HalvornTools::UI::FillParentRect::Fill(RectTransform::Of(&root));
    // Switched off before the component is added, because the stars and buttons are still unset
    // then and Awake subscribes only to those it finds.
    root.SetActive(false);
    auto* window = root.AddComponent<UIRateUsWindow>();
    Engine::Transform* card = Art::Card(root, Vector2(720, 430));
    Art::Title(card, "Rate the game");
    window->closeButton = Engine::Ref<Engine::UI::Button>(Art::CloseButton(card));

    // The order of the row matters: a star's place in the list becomes its index in Awake, and so
    // its value.
    for (const Art::Star& look : Art::StarRow(card, "ActiveStar")) {
        auto* star = look.unlit->gameObject()->AddComponent<RateStar>();
        star->ActiveStar = Engine::Ref<Engine::GameObject>(look.lit->gameObject());
        window->stars.emplace_back(star);
    }

    Engine::UI::Text* hint = DefaultControls::CreateText("Hint", card, "Tap a star to rate", 26, Art::kInk,
                                                         Engine::UI::TextAnchor::MiddleCenter, Vector2(600, 40));
    RectTransform::Of(hint->gameObject())->SetAnchoredPosition(Vector2(0, -50));
    window->hintText = Engine::Ref<Engine::GameObject>(hint->gameObject());

    window->rateButton = Engine::Ref<Engine::UI::Button>(Art::MainButton(card, "RateButton", "Rate"));
    window->defaultButton = window->rateButton;
}

} // namespace

Engine::Template UIRateUsWindow::BuiltInTemplate() { return Engine::Template("UIRateUsWindow", Build); }

UIRateUsWindow* UIRateUsWindow::Create(Engine::Transform* parent)
{
    Engine::GameObject* object = BuiltInTemplate().Instantiate(parent);
    return object ? object->GetComponent<UIRateUsWindow>() : nullptr;
}

void UIRateUsWindow::Awake()
{
    // The handlers hold a Ref and test it, so a click that arrives after the window is gone does
    // nothing.
    Engine::Ref<UIRateUsWindow> self(this);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        RateStar* star = stars[i].Get();
        if (star == nullptr) continue;
        star->SetActive(false);
        // Zero-based, while lastIndex counts from one: the third star has index 2, lights stars 0
        // to 2 and sets lastIndex to 3.
        star->index = static_cast<int>(i);
        wiring_ += star->eSelected.Subscribe([self](int index) {
            if (self) self->SetStarActive(index);
        });
    }
    if (Engine::UI::Button* button = rateButton.Get())
        wiring_ += button->onClick.Subscribe([self] {
            if (self) self->Rate();
        });
    if (Engine::UI::Button* button = closeButton.Get())
        wiring_ += button->onClick.Subscribe([self] {
            if (self) self->ClosePressed();
        });
}

void UIRateUsWindow::OnEnable()
{
    if (Engine::GameObject* hint = hintText.Get()) hint->SetActive(false);
    SwitchStarsOff();
    // The stars just went dark: what was chosen at an earlier showing is forgotten with them.
    lastIndex = 0;
}

void UIRateUsWindow::SwitchStarsOff()
{
    for (const auto& star : stars)
        if (RateStar* s = star.Get()) s->SetActive(false);
}

bool UIRateUsWindow::IsDue() { return CarsRateApp::IsDue(); }

void UIRateUsWindow::SetStarActive(int index)
{
    // Stars above the chosen one are darkened too, so tapping a lower star after a higher one
    // lowers the rating.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (RateStar* s = stars[i].Get()) s->SetActive(static_cast<int>(i) <= index);
    lastIndex = index + 1;
}

void UIRateUsWindow::Rate()
{
    // Without a star the window stays open and nothing is counted or reported; the hint stays up
    // until the next OnEnable.
    if (lastIndex <= 0) {
        if (Engine::GameObject* hint = hintText.Get()) hint->SetActive(true);
        return;
    }
    // Only the full rating leads to the store; one to four stars go to analytics alone.
    if (lastIndex == kStars) HalvornTools::RateApp::RateApp::Open();
    // A rating calls this and then, through Close, IncrementShown as well; a plain close only
    // counts the showing.
    if (CarsRateApp* controller = CarsRateApp::live()) controller->NeverShowAgain();
    CarsAnalytics::OnRateUs(lastIndex);
    Close();
}

void UIRateUsWindow::ClosePressed()
{
    Close();
    // Zero stands for closed without a rating, since Rate reports 1 or more. A star that was lit
    // but not confirmed is not reported.
    CarsAnalytics::OnRateUs(0);
}

void UIRateUsWindow::Close()
{
    // Counted before Hide, so the showing is already recorded when whatever follows the window
    // runs.
    if (CarsRateApp* controller = CarsRateApp::live()) controller->IncrementShown();
    Hide(true);
}

} // namespace Roadix
