/*
 * Checks how scenes are built, switched and torn down. Registered builder functions create the
 * objects, Recorder components write their lifecycle calls into a shared journal, and a
 * sceneLoaded handler collects the names of loaded scenes. A load asked for between frames
 * completes at once, while one asked for inside a frame waits until that frame is over.
 */
#include "Journal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using Tests::Journal;
using Tests::Recorder;

namespace {

class SceneTest : public Tests::EngineFixture {
protected:
    Journal journal;
    std::vector<std::string> loaded;

    void SetUp() override
    {
        SceneManager::Register("Menu", [this] {
            GameObject::Create("menu")->AddComponent<Recorder>(&journal, "Menu");
            GameObject* keeper = GameObject::Create("keeper");
            GameObject::Create("keeperChild", keeper->transform());
            keeper->AddComponent<Recorder>(&journal, "Keeper");
            // The call is made on the child, yet the whole tree under keeper is to survive, so the
            // root is what gets moved.
            Object::DontDestroyOnLoad(keeper->transform()->GetChild(0)->gameObject());
        });
        SceneManager::Register("Arena", [this] { GameObject::Create("arena")->AddComponent<Recorder>(&journal, "Arena"); });
        SceneManager::sceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
    }
};

// Asks for a scene load from its Update.
class Loader : public Behaviour {
public:
    void Update() override
    {
        // The flag limits the request to one, so further updates would not load Arena again.
        if (!asked) SceneManager::LoadScene("Arena");
        asked = true;
    }
    bool asked = false;
};

TEST_F(SceneTest, LoadingASceneKeepsOnlyObjectsMarkedToSurvive)
{
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    // Only menu is left in the scene; keeper now counts among the surviving roots.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1);
    ASSERT_EQ(SceneManager::GetDontDestroyOnLoadRoots().size(), 1u);
    Ref<GameObject> keeper = GameObject::Find("keeper");
    Ref<GameObject> menu = GameObject::Find("menu");
    Step();

    // Drops the entries from building Menu and running a frame, leaving just those of the switch
    // to Arena.
    journal.clear();
    SceneManager::LoadScene("Arena");
    EXPECT_FALSE(menu.IsAlive());
    EXPECT_TRUE(keeper.IsAlive());
    EXPECT_EQ(keeper->transform()->childCount(), 1);
    // The old scene is torn down before the new one wakes, and keeper adds no entries because it
    // is neither disabled nor woken again.
    EXPECT_THAT(journal, ElementsAre("Menu.OnDisable", "Menu.OnDestroy", "Arena.Awake", "Arena.OnEnable"));
    EXPECT_THAT(loaded, ElementsAre("Menu", "Arena"));
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "arena");
}

TEST_F(SceneTest, ASceneIsBuiltWholeBeforeAnyAwake)
{
    SceneManager::Register("Pair", [this] {
        GameObject::Create("a")->AddComponent<Recorder>(&journal, "A");
        // Marks the moment between the two creations; were Awake run at once by AddComponent,
        // "A.Awake" would come before it.
        journal.push_back("built a");
        GameObject::Create("b")->AddComponent<Recorder>(&journal, "B");
    });
    SceneManager::LoadScene("Pair");
    EXPECT_THAT(journal, ElementsAre("built a", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
}

TEST_F(SceneTest, ALoadAskedForDuringAFrameWaitsForItsEnd)
{
    SceneManager::LoadScene("Menu");
    GameObject* loaderObject = GameObject::Create("loader");
    loaderObject->AddComponent<Loader>();
    // The handle can be asked whether the object is alive after its destruction, which a raw
    // pointer cannot.
    Ref<GameObject> handle = loaderObject;
    Step();
    // The load ran after the frame: the loader (a scene object) is gone.
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Arena");
    EXPECT_THAT(loaded, ElementsAre("Menu", "Arena"));
}

TEST_F(SceneTest, AnUnknownSceneChangesNothing)
{
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Nowhere");
    // Menu stays active: the failed load logs an error and tears nothing down.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(logs.CountContaining(LogType::Error, "Nowhere"), 1);
}

} // namespace
