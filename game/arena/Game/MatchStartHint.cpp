/*
 * Runs a small state machine between the player and the game manager. Calls through the screens
 * interface set a state and a line of text, and Update reads the keys which that state accepts and
 * calls the manager to start or continue a match. A countdown and a short kill notice run beside
 * it on their own timers. Text and visibility reach the HUD through Refresh, so a changed line
 * shows only after it has run.
 */
#include "game/arena/Game/MatchStartHint.h"

#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Game/GameManager.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace Roadix {

namespace {

constexpr float kPushSeconds = 2.0f;

} // namespace

// The minimap is optional, so the methods that show or hide it check the pointer first.
void MatchStartHint::Inject(Di::Container& container) { minimap_ = container.TryResolve<MiniMap>(); }

void MatchStartHint::SetState(State state, const char* text)
{
    state_ = state;
    // A null text becomes an empty line, and Refresh hides the hint object for an empty line.
    line_ = text ? text : "";
    Refresh();
}

void MatchStartHint::ShowMainMenu()
{
    if (minimap_) minimap_->Hide();
    SetState(State::Menu, kMenuText);
}

void MatchStartHint::SetMapAndScoreboardVisible(bool visible)
{
    if (minimap_) {
        if (visible) minimap_->Show();
        else minimap_->Hide();
    }
    // Only showing changes the state. Hiding leaves it alone, so a prompt that is already up keeps
    // its text and keys.
    if (visible) SetState(State::Playing, nullptr);
}

void MatchStartHint::ShowLastChanceMenu() { SetState(State::LastChance, kLastChanceText); }

void MatchStartHint::ShowTimeIsUpMenu() { SetState(State::TimeIsUp, kTimeIsUpText); }

// A call during a running countdown replaces both the time and the callback; the earlier callback
// is dropped without being called.
void MatchStartHint::ShowTimeGameModeTimer(float duration, std::function<void()> onTimeIsUp)
{
    timerRunning_ = true;
    timeLeft_ = duration;
    onTimeIsUp_ = std::move(onTimeIsUp);
    Refresh();
}

void MatchStartHint::HideTimeGameModeTimer()
{
    timerRunning_ = false;
    onTimeIsUp_ = nullptr;
    Refresh();
}

void MatchStartHint::ShowInGamePush(int index, [[maybe_unused]] int count)
{
    // Outside a match the line holds a prompt that tells the player which keys work, so a notice
    // must not overwrite it.
    if (index != 1 || state_ != State::Playing) return;
    line_ = "Kill!";
    pushTimeLeft_ = kPushSeconds;
    Refresh();
}

std::string MatchStartHint::hintText() const { return line_; }

std::string MatchStartHint::timerText() const
{
    if (!timerRunning_) return {};
    // Rounding up keeps 0:00 for the moment the time has run out: 59.2 seconds left gives 60 and
    // shows 1:00, while 0.3 still shows 0:01.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, timeLeft_)));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

void MatchStartHint::Refresh()
{
    if (Engine::UI::Text* hint = hint_.Get()) {
        hint->text = line_;
        hint->gameObject()->SetActive(!line_.empty());
    }
    if (Engine::UI::Text* timer = timer_.Get()) {
        timer->text = timerText();
        timer->gameObject()->SetActive(timerRunning_);
    }
}

void MatchStartHint::Update()
{
    if (timerRunning_) {
        timeLeft_ -= Engine::Time::deltaTime();
        if (timeLeft_ <= 0) {
            timeLeft_ = 0;
            timerRunning_ = false;
            // The callback is moved out and the timer stopped before the call, because the
            // callback may start a new countdown or hide this one. Clearing these fields
            // afterwards would wipe out what it had just set.
            auto callback = std::move(onTimeIsUp_);
            onTimeIsUp_ = nullptr;
            if (callback) callback();
        }
        Refresh();
    }
    if (pushTimeLeft_ > 0) {
        pushTimeLeft_ -= Engine::Time::deltaTime();
        // If the state has changed since the notice appeared, the line belongs to another screen
        // and stays.
        if (pushTimeLeft_ <= 0 && state_ == State::Playing) {
            line_.clear();
            Refresh();
        }
    }

    GameManager* manager = GameManager::instance();
    if (!manager) return;
    const Engine::Input& input = Engine::Input::Current();
    const bool go = input.GetKeyDown(Engine::KeyCode::Return);
    const bool menu = input.GetKeyDown(Engine::KeyCode::Escape);
    switch (state_) {
    case State::Menu:
        if (input.GetKeyDown(Engine::KeyCode::T)) manager->StartTimeGame();
        else if (go || input.GetMouseButtonDown(0)) manager->StartInfinityGame();
        break;
    case State::LastChance:
        if (go) {
            // A timed match goes back through its own call, with false after a crash here and true
            // when the time ran out below.
            if (manager->gameMode() == GameMode::Time) manager->LastChanceTimeMode(false);
            else manager->LastChance();
        } else if (menu) {
            ShowMainMenu();
        }
        break;
    case State::TimeIsUp:
        if (go) manager->LastChanceTimeMode(true);
        else if (menu) ShowMainMenu();
        break;
    case State::Hidden:
    case State::Playing:
        break;
    }
}

MatchStartHint* MatchStartHint::Create(Engine::Transform* hud)
{
    using namespace Engine::UI;
    Engine::GameObject* object = DefaultControls::CreateUIObject("MatchStartHint", hud);
    DefaultControls::Stretch(RectTransform::Of(object));
    auto* self = object->AddComponent<MatchStartHint>();

    Text* hint = DefaultControls::CreateText("Hint", object->transform(), "", 28, Engine::Color::white,
                                             TextAnchor::MiddleCenter, Engine::Vector2(1000, 48));
    RectTransform* hintRect = RectTransform::Of(hint->gameObject());
    hintRect->SetAnchors(Engine::Vector2(0.5f, 0.0f), Engine::Vector2(0.5f, 0.0f));
    hintRect->SetAnchoredPosition(Engine::Vector2(0, 60));
    self->hint_ = Engine::Ref<Text>(hint);

    Text* timer = DefaultControls::CreateText("Countdown", object->transform(), "", 36, Engine::Color::white,
                                              TextAnchor::MiddleCenter, Engine::Vector2(200, 48));
    RectTransform* timerRect = RectTransform::Of(timer->gameObject());
    timerRect->SetAnchors(Engine::Vector2(0.5f, 1.0f), Engine::Vector2(0.5f, 1.0f));
    timerRect->SetAnchoredPosition(Engine::Vector2(0, -40));
    self->timer_ = Engine::Ref<Text>(timer);
    // With an empty line and no countdown running, this first refresh hides both texts.
    self->Refresh();
    return self;
}

} // namespace Roadix
