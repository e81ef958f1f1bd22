#pragma once

#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UIBaseQuest.h"

namespace Roadix {

// Completed by staying alive for the whole time limit; a death fails it.
class UISurviveQuest : public UIBaseQuest {
public:
    void TimeIsUp() override { QuestComplete(); }

protected:
    void SetUpKind() override { SetCaption(quests().QuestSurviveCaption); }
};

} // namespace Roadix
