#include "game/meta/MetaScene.h"

#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/MetaInstaller.h"
#include "game/meta/Quests/QuestTemplates.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UIQuestManager.h"
#include "game/meta/Screens/ChestScreens.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Skins/SkinCatalogue.h"
#include "game/meta/Skins/SkinManager.h"
#include "game/meta/Skins/SkinPreviewStage.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/reflect/Registry.h"

#include <memory>

namespace Roadix {

CarRoot* MetaScene::Create(ArenaScene& arena)
{
    CarRoot::RegisterTypes(Reflect::Registry::Global());

    // The scene's price table of tuning levels (the settings class has none of its own).
    if (arena.settings().generalSettings->tuningPrices.empty())
        arena.settings().generalSettings->tuningPrices = {100, 150, 250, 400, 600, 900, 1300, 1800, 2500, 3500};
    auto* skins = Engine::GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    skins->skins = SkinCatalogue::Default();
    skins->colorRepository = UIGarageColorRepository::Default();
    SkinPreviewStage::Create(*skins);
    auto* analytics = Engine::GameObject::Create("CarsAnalytics")->AddComponent<CarsAnalytics>();
    // The screens answer the arena unless its own start hint already does.
    UIManager* screens = arena.startHint() ? nullptr : UIManager::Create(arena);
    auto installer = std::make_unique<MetaInstaller>(arena.settings(), *skins, *analytics, screens);

    // Chest rewards are paid through the coin burst; a scene whose money view brings its own
    // keeps that one.
    HalvornTools::ECSGame::Player::Money::MoneySoakEffect::EnsureInScene();
    // The quests' balance sits with the arena's settings; its templates are the game's own.
    auto* quests = arena.settings().gameObject()->AddComponent<QuestsSettings>();
    quests->Quests = QuestTemplates::Default();
    // The chests live on the main menu; an arena without the screens shows them over its HUD.
    UIQuestChestButton* questChestButton = nullptr;
    Engine::Transform* questParent = arena.hud();
    if (screens) {
        questChestButton = screens->questChestButton;
        if (Engine::GameObject* core = screens->coreGameUI.Get()) questParent = core->transform();
    } else {
        questChestButton = ChestScreens::Create(arena.hud(), arena.hud())->questChestButton.Get();
    }
    // The quest column in the top-left corner of the match's HUD.
    Engine::GameObject* questArea = Engine::UI::DefaultControls::CreateUIObject("Quests", questParent, {340, 200});
    auto* area = Engine::UI::RectTransform::Of(questArea);
    area->SetAnchors({0, 1}, {0, 1});
    area->SetPivot({0, 1});
    area->SetAnchoredPosition({16, -96});
    questArea->AddComponent<Engine::UI::VerticalLayoutGroup>();
    auto* questManager = questArea->AddComponent<UIQuestManager>();
    questManager->parent = area;
    if (questChestButton) questManager->questChest = questChestButton->gameObject();
    installer->SetQuests(*questManager);
    arena.AddInstaller(std::move(installer));

    // The root reaches the facade and the skins from its first frame, so it wakes injected.
    Engine::GameObject* rootObject = Engine::GameObject::Create("CarRoot");
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<CarRoot>();
    arena.WakeAfterInstall(rootObject);
    return root;
}

} // namespace Roadix
