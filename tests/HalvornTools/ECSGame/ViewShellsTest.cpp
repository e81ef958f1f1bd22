/*
 * Checks the starting values of simple view components and the few behaviours they have: instance
 * lookup, and windows that follow the active state of their object. A second test checks that the
 * tutorial settings can be described in a registry.
 */
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/ECSGame/Shells/LevelWindows.h"
#include "HalvornTools/ECSGame/Shells/OrientationView.h"
#include "HalvornTools/ECSGame/Shells/SkinViews.h"
#include "HalvornTools/ECSGame/Shells/SmallViews.h"
#include "HalvornTools/ECSGame/Shells/TutorialViews.h"
#include "platform/engine/GameObject.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools::ECSGame;

class ViewShellsTest : public Tests::CoreFixture {};

TEST_F(ViewShellsTest, FreshShellsCarryTheirDefaultsAndWindowsFollowTheirObjects)
{
    // The components share one object, so a single SetActive() call below reaches them together.
    auto* object = Engine::GameObject::Create("shells");
    auto* lose = object->AddComponent<LoseLevelWindow>();
    auto* win = object->AddComponent<WinLevelWindow>();
    auto* reward = object->AddComponent<GainedRewardView>();
    auto* menu = object->AddComponent<MainMenuWindow>();
    auto* gizmo = object->AddComponent<Iso::OrientationView>();
    auto* assistant = object->AddComponent<Tutorial::TutorialAssistantView>();
    auto* button = object->AddComponent<Tutorial::TutorialButton>();
    auto* core = object->AddComponent<CoreGameView>();
    EXPECT_FLOAT_EQ(lose->showingDelay, 0.5f);
    EXPECT_FLOAT_EQ(win->showingDelay, 0.5f);
    EXPECT_FLOAT_EQ(win->starsAppearanceDelay, 0.2f);
    EXPECT_FLOAT_EQ(reward->duration, 0.5f);
    EXPECT_FALSE(menu->playOnButtonDown);
    EXPECT_EQ(gizmo->orientation, Iso::Orientation::RT);
    // Pins the number behind the enumerator, so reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(Iso::Orientation::LT), 3);
    EXPECT_FLOAT_EQ(gizmo->length, 1);
    EXPECT_FLOAT_EQ(gizmo->width, 10);
    EXPECT_EQ(gizmo->color, Engine::Color(1, 0, 1, 1));
    EXPECT_FLOAT_EQ(assistant->letterDelay, 0.1f);
    EXPECT_FALSE(button->showTouch);
    // Adding the component is enough to make it the instance; no further call registers it.
    EXPECT_EQ(CoreGameView::instance().Get(), core);
    EXPECT_EQ(Tutorial::TutorialAssistantView::instance().Get(), assistant);
    // Nothing in this test creates this config, and asking for the instance gives null instead of
    // making one.
    EXPECT_TRUE(MoneySkinsViewConfig::instance().Get() == nullptr);
    EXPECT_FALSE(SkinViewConfig{}.startUnlocked);

    // A window is shown exactly while its object is active.
    EXPECT_TRUE(menu->shown());
    // Nobody closes the window here; switching its object off is enough to change shown().
    object->SetActive(false);
    EXPECT_FALSE(menu->shown());
}

TEST_F(ViewShellsTest, TutorialSettingsAreDescribedAndOnInDevelopByDefault)
{
    Reflect::Registry registry("ViewShellsTest");
    Tutorial::TutorialSettings::RegisterType(registry);
    // Find() gives null for a type that is not described, so a result here shows that
    // RegisterType() did its work.
    ASSERT_NE(registry.Find<Tutorial::TutorialSettings>(), nullptr);
    EXPECT_TRUE(Tutorial::TutorialSettings().enabledByDefaultInDevelop);
}

} // namespace
