/*
 * Builds the five-star question window in code and turns the player's choice into an answer. Build
 * creates the widgets and stores them in the window's fields; Awake then wires the star buttons to
 * OnStarPressed, which records the count and redraws the row through ShowStars. OnRatePressed
 * hides the window and either hands the answer to the listeners of onAnswer or, when there are
 * none, opens the store page or the feedback window itself. The fields must be filled before Awake
 * runs, since it subscribes to the buttons it finds there.
 */
#include "HalvornTools/services/RateApp/DoYouLikeOurGameWindow.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/services/RateApp/MessageToDevelopersWindow.h"
#include "HalvornTools/services/RateApp/RateApp.h"
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"
#include "HalvornTools/services/RateApp/RateAppWindowArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::RateApp {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

void Build(Engine::GameObject& root)
{
    UI::FillParentRect::Fill(RectTransform::Of(&root));
    auto* window = root.AddComponent<DoYouLikeOurGameWindow>();
    Engine::Transform* card = WindowArt::Card(root, Vector2(720, 430));
    WindowArt::Title(card, "Do you like our game?");
    Engine::UI::Button* close = WindowArt::CloseButton(card);

    for (const WindowArt::Star& star : WindowArt::StarRow(card, "Checked")) {
        auto* button = star.unlit->gameObject()->AddComponent<Engine::UI::Button>();
        button->targetGraphic = Engine::Ref<Engine::UI::Graphic>(star.unlit);
        // Both lists grow in step, so index i names the same star in each; ShowStars and Awake
        // count on that order.
        window->starButtons.emplace_back(button);
        window->starChecked.emplace_back(star.lit->gameObject());
    }

    Engine::UI::Text* thanks = DefaultControls::CreateText("StarsSelected", card, "Thank you for your rating!", 26,
                                                           WindowArt::kInk, Engine::UI::TextAnchor::MiddleCenter,
                                                           Vector2(600, 40));
    RectTransform::Of(thanks->gameObject())->SetAnchoredPosition(Vector2(0, -50));
    window->starsSelected = Engine::Ref<Engine::GameObject>(thanks->gameObject());

    Engine::UI::Button* rate = WindowArt::MainButton(card, "OkButton", "Rate");
    window->okButton = Engine::Ref<Engine::UI::Button>(rate);

    // What a scene would bind: the rate button confirms, the cross only closes.
    Engine::Ref<DoYouLikeOurGameWindow> self(window);
    rate->onClick.Add([self] {
        if (self) self->OnRatePressed();
    });
    close->onClick.Add([self] {
        if (self) self->OnClosePressed();
    });
}

} // namespace

Engine::Template DoYouLikeOurGameWindow::BuiltInTemplate() { return Engine::Template("DoYouLikeOurGameWindow", Build); }

Engine::Event<bool>& DoYouLikeOurGameWindow::onAnswer()
{
    // One event for the whole class, created on the first call, so a listener can subscribe before
    // any window exists.
    static Engine::Event<bool> event;
    return event;
}

DoYouLikeOurGameWindow* DoYouLikeOurGameWindow::Show()
{
    return Window::Show<DoYouLikeOurGameWindow>(
        RateAppAdvancedSettings::instance().doYouLikeWindow.windowTemplateOrNone());
}

void DoYouLikeOurGameWindow::Awake()
{
    Engine::Ref<DoYouLikeOurGameWindow> self(this);
    // An empty entry is skipped but keeps its number, so the remaining stars still give the right
    // rating.
    for (std::size_t i = 0; i < starButtons.size(); ++i) {
        if (Engine::UI::Button* button = starButtons[i].Get()) {
            // The rating is the index plus one, copied into the handler: the star at index 0
            // reports 1, the one at index 4 reports 5.
            const int count = static_cast<int>(i) + 1;
            stars_ += button->onClick.Subscribe([self, count] {
                if (self) self->OnStarPressed(count);
            });
        }
    }
    ShowStars(0);
}

void DoYouLikeOurGameWindow::OnEnable()
{
    // Clears the choice together with the lit stars; resetting one alone would let the picture and
    // the stored rating disagree.
    selectedStarsCount = -1;
    ShowStars(0);
}

void DoYouLikeOurGameWindow::OnStarPressed(int count)
{
    selectedStarsCount = count;
    ShowStars(count);
}

void DoYouLikeOurGameWindow::ShowStars(int count)
{
    // With a count of 3, indexes 0, 1 and 2 are lit and 3 and 4 are dark; a count of 0 darkens the
    // whole row and hides the thanks line.
    for (std::size_t i = 0; i < starChecked.size(); ++i)
        if (Engine::GameObject* lit = starChecked[i].Get()) lit->SetActive(static_cast<int>(i) < count);
    if (Engine::GameObject* selected = starsSelected.Get()) selected->SetActive(count > 0);
}

void DoYouLikeOurGameWindow::OnRatePressed()
{
    // Read before anything else runs, because showing the window again resets the count. With no
    // star chosen the count is -1, which gives false just as 1 to 4 do.
    const bool fiveStars = selectedStarsCount == 5;
    SetShown(false);
    if (onAnswer().HasHandlers()) {
        // Returning after this keeps the answer from being acted on twice, once by a listener and
        // once here.
        onAnswer().Invoke(fiveStars);
        return;
    }
    if (fiveStars)
        RateApp::Open();
    else
        MessageToDevelopersWindow::Show();
}

} // namespace HalvornTools::RateApp
