/*
 * Checks components that do their work from engine callbacks such as Awake and OnEnable, so a test
 * acts by adding a component, loading a scene or toggling enabled. Self-destruction waits for the
 * end of the frame, which is why Step() stands between such an action and the check that the
 * object is gone. Fields that Awake reads have to be set before it runs, and AddFilled arranges
 * that by keeping the object inactive. The defines are shared between tests, so the fixture resets
 * them.
 */
#include "HalvornTools/Core/HalvornManager.h"
#include "HalvornTools/Core/SceneComponents.h"
#include "HalvornTools/SettingsObjects/DefinesSettings.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools;
using Engine::GameObject;
using Engine::Ref;

class SceneComponentsTest : public Tests::EngineFixture {
protected:
    ~SceneComponentsTest() override { DefinesSettings::ResetInstance(); }

    // Adds T with Awake held back until fill has set its fields.
    template <typename T, typename F>
    T* AddFilled(GameObject* go, F fill)
    {
        go->SetActive(false);
        T* component = go->AddComponent<T>();
        fill(*component);
        go->SetActive(true);
        return component;
    }
};

TEST_F(SceneComponentsTest, FirstManagerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves)
{
    Engine::SceneManager::Register("first", [] { GameObject::Create("Manager")->AddComponent<HalvornManager>(); });
    Engine::SceneManager::Register("second", [] { GameObject::Create("Manager")->AddComponent<HalvornManager>(); });

    Engine::SceneManager::LoadScene("first");
    Ref<HalvornManager> first = HalvornManager::instance();
    ASSERT_TRUE(first.IsAlive());
    EXPECT_TRUE(first->gameObject()->dontDestroyOnLoad());

    Engine::SceneManager::LoadScene("second");
    // The second manager finds that an instance exists and removes itself; the frame lets that
    // removal finish before the count.
    Step();
    EXPECT_TRUE(first.IsAlive());
    EXPECT_EQ(HalvornManager::instance(), first);
    // Passing true counts inactive objects too, so a copy that was merely switched off would still
    // show.
    int managers = static_cast<int>(Engine::Object::FindObjectsOfType<HalvornManager>(true).size());
    EXPECT_EQ(managers, 1);
}

TEST_F(SceneComponentsTest, EnabledWhenDefineFollowsTheBuildsDefines)
{
    DefinesSettings::instance().defines = {"WINDOWS"};
    struct Case {
        const char* define;
        bool startActive, expectActive;
    };
    // Each target starts in the state opposite to the expected one, so the check passes only if
    // the component switched it. Only WINDOWS is defined; "windows" differs in case and so counts
    // as undefined.
    for (auto c : {Case{"WINDOWS", false, true}, Case{"TOUCHES", true, false}, Case{"windows", true, false}}) {
        Ref<GameObject> target(GameObject::Create("target"));
        target->SetActive(c.startActive);
        AddFilled<EnabledWhenDefine>(GameObject::Create("switch"), [&](EnabledWhenDefine& e) {
            e.define = c.define;
            e.parent = target;
        });
        EXPECT_EQ(target->activeSelf(), c.expectActive) << c.define;
    }
    // No parent: nothing to switch, nothing thrown.
    EXPECT_NO_THROW(GameObject::Create("alone")->AddComponent<EnabledWhenDefine>());
}

TEST_F(SceneComponentsTest, OneStepComponents)
{
    Engine::SceneManager::Register("next", [] {});
    Ref<GameObject> kept(GameObject::Create("kept"));
    kept->AddComponent<DontDestroyOnLoad>();
    Ref<GameObject> dropped(GameObject::Create("dropped"));
    Ref<GameObject> selfDestroying(GameObject::Create("temp"));
    selfDestroying->AddComponent<DestroyOnAwake>();
    EXPECT_TRUE(selfDestroying.IsAlive()); // deferred to the end of the frame
    Step();
    EXPECT_FALSE(selfDestroying.IsAlive());

    Engine::SceneManager::LoadScene("next");
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(dropped.IsAlive());
}

TEST_F(SceneComponentsTest, EnableLoggersWriteEachTime)
{
    auto* go = GameObject::Create("loggers");
    auto* hi = go->AddComponent<CallOnEnable>();
    auto* both = go->AddComponent<LogOnEnable>();
    hi->SetEnabled(false);
    hi->SetEnabled(true);
    both->SetEnabled(false);
    both->SetEnabled(true);

    std::vector<std::string> lines;
    for (const auto& entry : logs.entries())
        if (entry.type == Engine::LogType::Log) lines.push_back(entry.message);
    // Adding the components gives "hi" and "OnEnable"; re-enabling hi gives the third line, and
    // toggling both gives the last two. Disabling hi writes nothing.
    EXPECT_EQ(lines, (std::vector<std::string>{"hi", "OnEnable", "hi", "OnDisable", "OnEnable"}));
}

} // namespace
