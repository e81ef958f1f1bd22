/*
 * Drives a quest from creation to its result. OnCreated subscribes to the player's spawn and
 * death, hides the card and lets the kind set itself up; a spawn starts the timer, and Update
 * counts it down and moves the bar. QuestComplete and QuestFailed drop the life signals and report
 * through OnComplete. Inject has to run before OnCreated, since without a signal manager nothing
 * is subscribed.
 */
#include "game/meta/Quests/UIBaseQuest.h"

#include "HalvornTools/Time/GameTime.h"
#include "game/arena/Settings/Settings.h"
#include "game/arena/Signals/SignalManager.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Roadix {

const QuestsSettings& UIBaseQuest::quests() { return QuestsSettings::Current(); }

void UIBaseQuest::Inject(Di::Container& container)
{
    settings = container.TryResolve<Settings>();
    signalManager = container.TryResolve<SignalManager>();
}

// Both Awake and the manager may call this. The flag lets only the first call through, so a late
// Awake cannot hide a quest that is already running or set it up twice.
void UIBaseQuest::OnCreated()
{
    if (created_) return;
    created_ = true;
    Subscribe();
    Hide();
    SetUpKind();
}

// A value of -1 sets only the range and keeps the count. The range goes in before the value, so
// the bar takes the value against its new limits.
void UIBaseQuest::SetMinMaxProgress(int min, int max, int value)
{
    if (Engine::UI::Slider* bar = progressBar.Get()) {
        bar->SetMinValue(static_cast<float>(min));
        bar->SetMaxValue(static_cast<float>(max));
        if (value != -1) bar->SetValue(static_cast<float>(value));
    }
    if (value != -1) CurrentProgress = value;
}

void UIBaseQuest::SetCaption(const std::string& caption)
{
    if (Engine::UI::Text* text = captionText.Get()) text->text = caption;
}

// Changes the count only; Update lets the bar follow.
void UIBaseQuest::SetProgress(int value) { CurrentProgress = value; }

// Leaves timeLeft alone, and fromResume makes the next spawn skip StartTimer, which would reset it
// to the full limit. The subscription is renewed because QuestFailed ended it.
void UIBaseQuest::Resume()
{
    Subscribe();
    timedOut_ = false;
    fromResume = true;
    isStarted = true;
    Show();
}

// Hides before the callback, so the card is already gone when the listener acts.
void UIBaseQuest::QuestComplete()
{
    Unsubscribe();
    Hide();
    if (OnComplete) OnComplete(*this, true);
}

// Hides after the callback, so a Resume called from inside it would be hidden again.
void UIBaseQuest::QuestFailed()
{
    Unsubscribe();
    if (OnComplete) OnComplete(*this, false);
    Hide();
}

void UIBaseQuest::Show() { gameObject()->SetActive(true); }

void UIBaseQuest::Hide() { gameObject()->SetActive(false); }

// Clearing first keeps a repeated call from handling each signal twice.
void UIBaseQuest::Subscribe()
{
    Unsubscribe();
    if (!signalManager) return;
    lifeSignals_ += signalManager->Listen<PlayerSpawnSignal>([this] { PlayerSpawn(); });
    lifeSignals_ += signalManager->Listen<PlayerDieSignal>([this] { PlayerDie(); });
}

void UIBaseQuest::Unsubscribe() { lifeSignals_.Clear(); }

void UIBaseQuest::PlayerSpawn()
{
    if (!fromResume) StartTimer();
}

// The timer stops before the failure is reported, and timeLeft keeps its value for Resume.
void UIBaseQuest::PlayerDie()
{
    StopTimer();
    QuestFailed();
}

void UIBaseQuest::StartTimer()
{
    timeLeft = static_cast<float>(quests().QuestTime);
    lastSecondTime = Engine::Time::time();
    isStarted = true;
    RefreshTimer();
}

void UIBaseQuest::StopTimer() { isStarted = false; }

void UIBaseQuest::TimeIsUp()
{
    // A quest out of time is over for this life: it must not complete later from a count.
    timedOut_ = true;
    QuestFailed();
}

// The handlers hold a plain pointer to this quest, so the subscriptions end before its object is
// destroyed.
void UIBaseQuest::Dispose()
{
    kindSignal_.Clear();
    lifeSignals_.Clear();
    Engine::Object::Destroy(gameObject());
}

// Drops the fraction and caps the minutes at 99 to keep two digits: 125.9 gives "02:05" and 6000
// gives "99:00".
std::string UIBaseQuest::TimeText(float seconds)
{
    const int whole = std::max(0, static_cast<int>(std::trunc(seconds)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", std::min(whole / 60, 99), whole % 60);
    return text;
}

void UIBaseQuest::RefreshTimer()
{
    if (Engine::UI::Text* text = timeLeftText.Get()) text->text = TimeText(timeLeft);
    const float limit = static_cast<float>(quests().QuestTime);
    if (Engine::UI::Image* circle = circleProgressBar.Get())
        circle->fillAmount = limit > 0 ? std::clamp(timeLeft / limit, 0.0f, 1.0f) : 0.0f;
}

void UIBaseQuest::Update()
{
    if (!isStarted) return;
    // A pause stops only the countdown; the rest of the update goes on.
    if (!HalvornTools::GameTime::paused()) timeLeft -= Engine::Time::deltaTime();
    const float now = Engine::Time::time();
    // The text is rewritten at most once a second, while the ring below moves with every update.
    if (now - lastSecondTime >= 1) {
        lastSecondTime = now;
        if (Engine::UI::Text* text = timeLeftText.Get()) text->text = TimeText(timeLeft);
    }
    // Without a positive limit the ring is shown empty, which avoids a division by zero. With the
    // default 540, 135 seconds left fill a quarter of it.
    const float limit = static_cast<float>(quests().QuestTime);
    if (Engine::UI::Image* circle = circleProgressBar.Get()) circle->fillAmount = limit > 0 ? timeLeft / limit : 0.0f;
    // Returns after the failure, so the bar of a quest that has just ended is not moved.
    if (timeLeft <= 0) {
        StopTimer();
        TimeIsUp();
        return;
    }
    // The bar catches up with the count: a full bar fills in 3.5 s, and never moves down.
    if (Engine::UI::Slider* bar = progressBar.Get())
        if (bar->value() < static_cast<float>(CurrentProgress))
            bar->SetValue(std::min(static_cast<float>(CurrentProgress),
                                   bar->value() + Engine::Time::deltaTime() * (bar->maxValue() / 3.5f)));
}

} // namespace Roadix
