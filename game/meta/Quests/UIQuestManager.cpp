/*
 * Creates the match's quest from a template, keeps it in activeQuest and reacts to its result.
 * StartQuest hands the quest a callback into OnQuestComplete, which stores the result in
 * lastQuestIsComplete; the next StartQuest reads that flag to keep the same index or draw a new
 * one. A completion also tells the car root's quest chest, and while that chest is available
 * StartQuest makes no quest.
 */
#include "game/meta/Quests/UIQuestManager.h"

#include "game/arena/Settings/Settings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UIBaseQuest.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "HalvornTools/Utils/UtilsRandom.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

namespace Roadix {

void UIQuestManager::Inject(Di::Container& container)
{
    diContainer = &container;
    settings = container.TryResolve<Settings>();
}

void UIQuestManager::Init()
{
    lastQuestIsComplete = false;
    UpdateQuestChest();
}

bool UIQuestManager::QuestChestIsAvailable() const
{
    CarRoot* root = CarRoot::instance().Get();
    return root && root->questChest && root->questChest->ChesIsAvailable();
}

void UIQuestManager::UpdateQuestChest()
{
    if (Engine::GameObject* button = questChest.Get()) button->SetActive(QuestChestIsAvailable());
}

void UIQuestManager::StartQuest()
{
    // Tested before the old quest is disposed, so a waiting chest leaves activeQuest as it was.
    if (QuestChestIsAvailable()) return;
    if (UIBaseQuest* old = activeQuest.Get()) old->Dispose();
    // Cleared before the exits below, so a failed start leaves currentQuest() null rather than
    // pointing at the disposed quest.
    activeQuest = Engine::Ref<UIBaseQuest>();
    const auto& templates = QuestsSettings::Current().Quests;
    if (templates.empty()) {
        Engine::Debug::LogError("The quest list is empty: this match has no quest.");
        return;
    }
    const int count = static_cast<int>(templates.size());
    if (lastQuestIsComplete) activeQuestIndex = HalvornTools::Utils::Random(0, count - 1);
    // Brings a stale index back into range: index 4 with three templates left becomes 0.
    if (activeQuestIndex < 0 || activeQuestIndex >= count) activeQuestIndex = 0;
    const Engine::Template& source = templates[static_cast<std::size_t>(activeQuestIndex)];
    Engine::GameObject* object = diContainer ? diContainer->InstantiateTemplate(source, transform())
                                             : source.Instantiate(transform());
    UIBaseQuest* quest = object ? object->GetComponent<UIBaseQuest>() : nullptr;
    if (!quest) {
        Engine::Debug::LogError("Quest template '" + source.name() + "' made no quest.");
        // An object without a UIBaseQuest would otherwise stay under this transform with nothing
        // holding it.
        if (object) Engine::Object::Destroy(object);
        return;
    }
    quest->OnCreated();
    activeQuest = Engine::Ref<UIBaseQuest>(quest);
    Engine::Ref<UIQuestManager> self(this);
    // Set before Show so that no result is missed; the Ref turns the call into nothing once the
    // manager is gone.
    quest->OnComplete = [self](UIBaseQuest& done, bool result) {
        if (self) self->OnQuestComplete(done, result);
    };
    quest->Show();
    // Cleared until this quest reports success, so a failed or abandoned quest keeps its index and
    // is repeated.
    lastQuestIsComplete = false;
}

void UIQuestManager::ResumeQuest()
{
    if (UIBaseQuest* quest = activeQuest.Get())
        quest->Resume();
    else
        StartQuest();
}

void UIQuestManager::OnQuestComplete(UIBaseQuest& quest, bool result)
{
    RebuildLayout();
    lastQuestIsComplete = result;
    if (result) {
        // The completed quest is done with: nothing will resume it, so it goes.
        if (activeQuest.Get() == &quest) activeQuest = Engine::Ref<UIBaseQuest>();
        // A failed quest skips this block and stays in activeQuest, which is what ResumeQuest
        // needs to continue it.
        quest.Dispose();
        if (CarRoot* root = CarRoot::instance().Get(); root && root->questChest) root->questChest->QuestComplete();
    }
    // Comes after the chest has been told, so the button shows the state that this completion led
    // to.
    UpdateQuestChest();
}

void UIQuestManager::RebuildLayout()
{
    if (Engine::UI::RectTransform* rect = parent.Get()) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace Roadix
