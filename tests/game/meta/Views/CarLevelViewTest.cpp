/*
 * Takes a car level view through one level-up and checks its two displays. The fixture's scene
 * supplies the player's level and the test builds the widgets by hand. It then alternates
 * ForceUpdate, which refreshes the second display, with Step, whose frame lays out the crown row
 * and counts that in rebuilds.
 */
#include "game/meta/Views/CarLevelView.h"

#include "../MetaFixture.h"
#include "game/meta/CarLevel.h"
#include "game/meta/CarRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class CarLevelViewTest : public Tests::MetaFixture {};

TEST_F(CarLevelViewTest, TheSecondDisplayRefreshesOnDemandAndTheCrownRowIsLaidOutOncePerChange)
{
    MakeScene();
    root->playerLevel->DebugAddLevel(1);
    root->playerLevel->DebugAddLevel(1);
    root->playerLevel->AddExp(2); // of 8 at level 3

    auto* object = Engine::GameObject::Create("level");
    // Inactive while its fields are filled, so that the view does not start working with empty
    // references.
    object->SetActive(false);
    auto* view = object->AddComponent<Roadix::CarLevelView>();
    auto label = [](const char* name, Engine::Transform* parent = nullptr) {
        return Engine::Ref<Engine::UI::Text>(
            Engine::UI::DefaultControls::CreateText(name, parent, "", 20, Engine::Color::white));
    };
    view->level = label("level");
    Engine::GameObject* row = Engine::UI::DefaultControls::CreateUIObject("Row", nullptr);
    view->level1 = label("level1", row->transform());
    Engine::GameObject* crown = Engine::UI::DefaultControls::CreateUIObject("Crown", row->transform());
    // Starts hidden, so that finding it active later is the view's doing.
    crown->SetActive(false);
    view->crownIcon = Engine::Ref<Engine::GameObject>(crown);
    view->exp1 = Engine::Ref<Engine::UI::Slider>(Engine::UI::DefaultControls::CreateSlider("exp1", nullptr));
    view->levelupParent1 = Engine::Ref<Engine::GameObject>(Engine::GameObject::Create("levelup1"));
    object->SetActive(true);

    view->ForceUpdate();
    EXPECT_EQ(view->level1->text, "3");
    EXPECT_FLOAT_EQ(view->exp1->value(), 0.25f);
    EXPECT_FALSE(view->levelupParent1->activeSelf());
    Step();
    EXPECT_TRUE(crown->activeSelf()); // always shown
    EXPECT_EQ(view->rebuilds(), 1);
    Step();
    EXPECT_EQ(view->rebuilds(), 1);

    // 2 + 6 fills the 8 of level 3, which brings up the level-up object; ActivateLevelUp then
    // makes the step to 4.
    root->playerLevel->AddExp(6);
    view->ForceUpdate();
    EXPECT_TRUE(view->levelupParent1->activeSelf());
    root->playerLevel->ActivateLevelUp(1);
    view->ForceUpdate();
    EXPECT_EQ(view->level1->text, "4");
    Step();
    // Two refreshes since the last frame cost a single layout, from 1 to 2.
    EXPECT_EQ(view->rebuilds(), 2);
    EXPECT_EQ(view->level->text, "4"); // the base view's own display runs every frame
}

} // namespace
