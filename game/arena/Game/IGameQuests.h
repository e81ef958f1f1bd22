#pragma once

namespace Roadix {

// What the game manager asks of the quests: a start with every match, a resume with every
// continue, and the quest chest's refresh at scene start.
class IGameQuests {
public:
    virtual ~IGameQuests() = default;
    virtual void SetLastQuestIsComplete(bool value) = 0;
    virtual void UpdateQuestChest() = 0;
    virtual void StartQuest() = 0;
    virtual void ResumeQuest() = 0;
};

} // namespace Roadix
