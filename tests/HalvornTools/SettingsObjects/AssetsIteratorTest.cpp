/*
 * Checks that walking the opened scene visits parents before their children, in child order, and
 * answers false without calling back when no scene is loaded.
 */
#include "HalvornTools/SettingsObjects/AssetsIterator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using AssetsIteratorTest = Tests::EngineFixture;

TEST_F(AssetsIteratorTest, VisitsEveryObjectOfTheSceneParentsFirstInChildOrder)
{
    auto* a = Engine::GameObject::Create("a");
    auto* a1 = Engine::GameObject::Create("a1", a->transform());
    Engine::GameObject::Create("a1x", a1->transform());
    auto* a2 = Engine::GameObject::Create("a2", a->transform());
    // Inactive objects are visited too, so a2 is still expected below.
    a2->SetActive(false);
    Engine::GameObject::Create("b");
    auto* kept = Engine::GameObject::Create("kept");
    // This takes the object out of the opened scene, so "kept" is missing from the expected list.
    Engine::Object::DontDestroyOnLoad(kept);

    std::vector<std::string> visited;
    EXPECT_TRUE(HalvornTools::AssetsIterator::IterateOpenedScene(
        [&](Engine::GameObject& object) { visited.push_back(object.name()); }));
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "a1", "a1x", "a2", "b"}));
}

// Uses no fixture, so nothing has set up a scene.
TEST(AssetsIteratorWithoutEngine, AnswersFalseWhenNoSceneIsLoaded)
{
    bool called = false;
    EXPECT_FALSE(HalvornTools::AssetsIterator::IterateOpenedScene([&](Engine::GameObject&) { called = true; }));
    EXPECT_FALSE(called);
}

} // namespace
