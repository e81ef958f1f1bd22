#pragma once

#include "HalvornTools/debug/BalanceSettings.h"
#include "platform/engine/Template.h"

#include <string>
#include <vector>

namespace Roadix {

// The quests' balance: the chest's lock, the time limit, each kind's target and caption, and
// the quest templates in index order (scene data, not part of the balance text).
class QuestsSettings : public HalvornTools::DebugTools::BalanceSettings<QuestsSettings> {
public:
    int QuestChestLockedTime = 10800;
    int QuestTime = 540;
    int MaxFoodCount = 1000;
    std::string QuestCollectFoodCaption = "Collect {0} parts";
    int MaxCoinCount = 20;
    std::string QuestCollectCoinCaption = "Collect {0} coins";
    int MaxBonusCount = 40;
    std::string QuestCollectBonusCaption = "Collect {0} bonuses";
    int MaxKillsCount = 10;
    std::string QuestKillEnemyCaption = "Kill {0} enemies";
    std::string QuestSurviveCaption = "Survive";
    std::vector<Engine::Template> Quests;

    // The scene's live settings, else the defaults (a scene without the quests' balance).
    static const QuestsSettings& Current();

    static void RegisterType(Reflect::Registry& r);
};

} // namespace Roadix
