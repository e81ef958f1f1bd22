/*
 * Checks the list's rules on five markers: entries come out in order of arrival, duplicates and
 * null are refused, and destroyed objects drop out without being removed. The steps build on one
 * another, each working on the list the previous one left.
 */
#include "platform/engine/InstanceList.h"

#include "support/EngineFixture.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Marker : public Engine::Behaviour {};

class InstanceListTest : public Tests::EngineFixture {};

TEST_F(InstanceListTest, KeepsArrivalOrderOneEntryEachAndSkipsTheDestroyed)
{
    Engine::InstanceList<Marker> list;
    std::vector<Marker*> made;
    for (int i = 0; i < 5; ++i) made.push_back(Engine::GameObject::Create("m")->AddComponent<Marker>());
    for (Marker* m : made) EXPECT_TRUE(list.Add(m));
    EXPECT_FALSE(list.Add(made[2]));
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_EQ(list.Live(), made);

    EXPECT_TRUE(list.Remove(made[1]));
    EXPECT_FALSE(list.Remove(made[1]));
    EXPECT_FALSE(list.Contains(made[1]));
    EXPECT_TRUE(list.Add(made[1])); // comes back last
    EXPECT_EQ(list.Live(), (std::vector<Marker*>{made[0], made[2], made[3], made[4], made[1]}));

    // Destroyed without leaving: never handed out, not counted.
    Engine::Object::DestroyImmediate(made[3]->gameObject());
    // made[3] was never removed, yet it is gone from both the count and the live list: five
    // entries become four.
    EXPECT_EQ(list.Count(), 4u);
    EXPECT_EQ(list.Live(), (std::vector<Marker*>{made[0], made[2], made[4], made[1]}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

} // namespace
