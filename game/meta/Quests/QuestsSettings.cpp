/*
 * Gives access to the quests' balance values and registers them by name for reflection.
 */
#include "game/meta/Quests/QuestsSettings.h"

namespace Roadix {

// The reference may point to the live object, so ask again at each use instead of keeping it. The
// fallback is built once, on first need, and its Quests list is empty.
const QuestsSettings& QuestsSettings::Current()
{
    if (const auto& live = instance()) return *live.Get();
    static const QuestsSettings defaults;
    return defaults;
}

// A new balance field needs an entry here as well, or the registry does not know it.
void QuestsSettings::RegisterType(Reflect::Registry& r)
{
    r.Class<QuestsSettings>("Roadix.QuestsSettings")
        .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
        .Field("QuestChestLockedTime", &QuestsSettings::QuestChestLockedTime)
        .Field("QuestTime", &QuestsSettings::QuestTime)
        .Field("MaxFoodCount", &QuestsSettings::MaxFoodCount)
        .Field("QuestCollectFoodCaption", &QuestsSettings::QuestCollectFoodCaption)
        .Field("MaxCoinCount", &QuestsSettings::MaxCoinCount)
        .Field("QuestCollectCoinCaption", &QuestsSettings::QuestCollectCoinCaption)
        .Field("MaxBonusCount", &QuestsSettings::MaxBonusCount)
        .Field("QuestCollectBonusCaption", &QuestsSettings::QuestCollectBonusCaption)
        .Field("MaxKillsCount", &QuestsSettings::MaxKillsCount)
        .Field("QuestKillEnemyCaption", &QuestsSettings::QuestKillEnemyCaption)
        .Field("QuestSurviveCaption", &QuestsSettings::QuestSurviveCaption);
}

} // namespace Roadix
