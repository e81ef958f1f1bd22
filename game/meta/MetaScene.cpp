#include "game/meta/MetaScene.h"

#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/MetaInstaller.h"
#include "game/meta/Quests/QuestTemplates.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UIQuestManager.h"
#include "game/meta/Screens/ChestScreens.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "game/meta/Skins/SkinCatalogue.h"
#include "game/meta/Skins/SkinManager.h"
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

    auto* skins = Engine::GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    skins->skins = SkinCatalogue::Default();
    skins->colorRepository = UIGarageColorRepository::Default();
    auto* analytics = Engine::GameObject::Create("CarsAnalytics")->AddComponent<CarsAnalytics>();
    auto installer = std::make_unique<MetaInstaller>(arena.settings(), *skins, *analytics);

    // Chest rewards are paid through the coin burst; a scene whose money view brings its own
    // keeps that one.
    if (!HalvornTools::ECSGame::Player::Money::MoneySoakEffect::instance())
        Engine::GameObject::Create("MoneySoakEffect")->AddComponent<HalvornTools::ECSGame::Player::Money::MoneySoakEffect>();
    // The quests' balance sits with the arena's settings; its templates are the game's own.
    auto* quests = arena.settings().gameObject()->AddComponent<QuestsSettings>();
    quests->Quests = QuestTemplates::Default();
    // The chests' buttons and windows over the HUD, and the quest column in its top-left corner.
    ChestScreens* chests = ChestScreens::Create(arena.hud());
    Engine::GameObject* questArea = Engine::UI::DefaultControls::CreateUIObject("Quests", arena.hud(), {340, 200});
    auto* area = Engine::UI::RectTransform::Of(questArea);
    area->SetAnchors({0, 1}, {0, 1});
    area->SetPivot({0, 1});
    area->SetAnchoredPosition({16, -96});
    questArea->AddComponent<Engine::UI::VerticalLayoutGroup>();
    auto* questManager = questArea->AddComponent<UIQuestManager>();
    questManager->parent = area;
    if (UIQuestChestButton* button = chests->questChestButton.Get()) questManager->questChest = button->gameObject();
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
