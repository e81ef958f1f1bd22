#pragma once

#include "game/arena/Signals/SignalManager.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UIBaseQuest.h"
#include "platform/engine/Format.h"

#include <string>

namespace Roadix {

// A quest that counts one signal of the player's towards a target and completes as soon as
// the count reaches it (the count may pass the target).
template <class TSignal>
class UICountingQuest : public UIBaseQuest {
public:
    virtual int Target() const = 0;
    virtual std::string CaptionFormat() const = 0;
    virtual int CountOf(const TSignal& signal) const = 0;

    void QuestComplete() override
    {
        kindSignal_.Clear();
        UIBaseQuest::QuestComplete();
    }

protected:
    void SetUpKind() override
    {
        SetMinMaxProgress(0, Target(), CurrentProgress);
        SetCaption(Engine::Format(CaptionFormat(), Target()));
        if (!signalManager) return;
        kindSignal_ += signalManager->Listen<TSignal>(std::function<void(const TSignal&)>([this](const TSignal& signal) {
            if (timedOut()) return;
            SetProgress(CurrentProgress + CountOf(signal));
            if (CurrentProgress >= Target()) QuestComplete();
        }));
    }
};

// Food eaten, by its value.
class UICollectFoodQuest : public UICountingQuest<PlayerCollectFoodSignal> {
public:
    int Target() const override { return quests().MaxFoodCount; }
    std::string CaptionFormat() const override { return quests().QuestCollectFoodCaption; }
    int CountOf(const PlayerCollectFoodSignal& signal) const override { return signal.Amount; }
};

// Coins, two a coin (a coin is worth two to the player).
class UICollectCoinsQuest : public UICountingQuest<PlayerCollectCoinSignal> {
public:
    int Target() const override { return quests().MaxCoinCount; }
    std::string CaptionFormat() const override { return quests().QuestCollectCoinCaption; }
    int CountOf(const PlayerCollectCoinSignal&) const override { return 2; }
};

// Boosters picked up.
class UICollectBonusesQuest : public UICountingQuest<PlayerCollectBoosterSignal> {
public:
    int Target() const override { return quests().MaxBonusCount; }
    std::string CaptionFormat() const override { return quests().QuestCollectBonusCaption; }
    int CountOf(const PlayerCollectBoosterSignal&) const override { return 1; }
};

// Cars killed by the player's car.
class UIKillEnemyQuest : public UICountingQuest<PlayerKillEnemySignal> {
public:
    int Target() const override { return quests().MaxKillsCount; }
    std::string CaptionFormat() const override { return quests().QuestKillEnemyCaption; }
    int CountOf(const PlayerKillEnemySignal&) const override { return 1; }
};

} // namespace Roadix
