#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "platform/ecs/Entity.h"

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace Roadix {

// The quest chest: earned by a completed quest, locked for a while on the local wall clock
// (or until a rewarded ad unlocks it), then opened for its reward. While one is pending no
// new quest starts.
class QuestChestController : public HalvornTools::ECSGame::Controller {
public:
    // Saved: a chest is earned and not yet claimed; ticks at which it unlocks (0: unlocked).
    struct Chest {
        bool lastQuestComplete = false;
        std::int64_t remainingTimestamp = 0;
    };

    void InitDefault() override;

    static std::int64_t currTimeStamp();
    // Whole seconds until the chest unlocks; 0 once it can be opened.
    float remainingTime() const;
    bool canBeOpen() const;
    // A chest is pending, locked or not.
    bool ChesIsAvailable() const;
    // Earns the chest, locked for the quests' configured time.
    void QuestComplete();
    // Opens the earned chest at once (after a rewarded ad).
    void UnlockChest();
    // Clears the chest and credits the configured reward (doubled by the money).
    void ClaimReward();
    void DebugTimeout();

    static Ecs::Entity e();
    static Chest data();

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace Roadix
