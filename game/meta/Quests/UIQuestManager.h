#pragma once

#include "game/arena/Game/IGameQuests.h"
#include "game/meta/Quests/UIBaseQuest.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Roadix {

class Settings;
class UIBaseQuest;

// Starts a quest with every match (none while an earned quest chest waits), repeats a failed
// quest, picks a random one after a completion, resumes it on a second chance, and shows the
// quest-chest button while a chest is pending.
class UIQuestManager : public Engine::Behaviour, public Di::IInjectable, public IGameQuests {
public:
    Di::Container* diContainer = nullptr;
    Settings* settings = nullptr;
    Engine::Ref<Engine::UI::RectTransform> parent;
    Engine::Ref<Engine::GameObject> questChest;
    int activeQuestIndex = 0;
    Engine::Ref<UIBaseQuest> activeQuest;
    bool lastQuestIsComplete = false;

    void Inject(Di::Container& container) override;

    void Init();
    bool QuestChestIsAvailable() const;
    void UpdateQuestChest() override;
    void StartQuest() override;
    void ResumeQuest() override;
    void SetLastQuestIsComplete(bool value) override { lastQuestIsComplete = value; }
    void OnQuestComplete(UIBaseQuest& quest, bool result);
    void RebuildLayout();

    // The quest of the current match for the in-game panel; null when there is none.
    UIBaseQuest* currentQuest() const { return activeQuest.Get(); }
};

} // namespace Roadix
