#pragma once

#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <string>

namespace Engine::UI {
class Image;
class Slider;
class Text;
}

namespace Roadix {

class QuestsSettings;
class Settings;
class SignalManager;

// One timed quest of a match, made from a template: it counts the player's signals of its
// kind, runs its time limit from the player's spawn and reports completion or failure. A
// death fails it; a second chance resumes it with the time it had left.
class UIBaseQuest : public Engine::Behaviour, public Di::IInjectable {
public:
    Settings* settings = nullptr;
    SignalManager* signalManager = nullptr;
    Engine::Ref<Engine::UI::Text> captionText;
    Engine::Ref<Engine::UI::Slider> progressBar;
    Engine::Ref<Engine::UI::Image> circleProgressBar;
    Engine::Ref<Engine::UI::Text> timeLeftText;
    // The quest and true when completed, false when failed.
    std::function<void(UIBaseQuest&, bool)> OnComplete;
    int CurrentProgress = 0;
    bool fromResume = false;
    bool isStarted = false;
    float timeLeft = 0;
    float lastSecondTime = 0;

    void Inject(Di::Container& container) override;
    // The creation step (subscribe, hide, the kind's set-up), once. It runs on Awake, and the
    // manager runs it at once for a quest made under a hidden HUD, whose Awake waits.
    void OnCreated();
    void Awake() override { OnCreated(); }
    void Update() override;

    void SetMinMaxProgress(int min, int max, int value);
    void SetCaption(const std::string& caption);
    void SetProgress(int value);
    virtual void Activate() {}
    virtual void Resume();
    virtual void QuestComplete();
    virtual void QuestFailed();
    void Show();
    void Hide();
    void Subscribe();
    void Unsubscribe();
    void PlayerSpawn();
    void PlayerDie();
    void StartTimer();
    void StopTimer();
    virtual void TimeIsUp();
    // Ends every subscription and destroys the quest's object.
    void Dispose();

    // The quest ran out of time: it counts nothing more until it is resumed.
    bool timedOut() const { return timedOut_; }
    // "mm:ss" of whole minutes and seconds; a negative time shows "00:00".
    static std::string TimeText(float seconds);
    static const QuestsSettings& quests();

protected:
    UIBaseQuest() = default;
    UIBaseQuest(const UIBaseQuest& other) = default;

    // The kind's part of the creation step, after the subscription and the hiding.
    virtual void SetUpKind() {}
    void RefreshTimer();

    Engine::Subscriptions kindSignal_;

private:
    Engine::Subscriptions lifeSignals_;
    bool timedOut_ = false;
    bool created_ = false;
};

} // namespace Roadix
