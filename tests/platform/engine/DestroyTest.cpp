/*
 * Checks when destruction takes effect and which hooks run on the way. Recorders append entries
 * such as "V.Update@2", made of label, hook and frame, to the test's journal, whose order or
 * counts are then compared. Object::Destroy waits for the end of the frame, DestroyImmediate acts
 * within the call, and Ref handles tell afterwards whether a target still lives. Destroyer,
 * Avenger and Grower act from inside hooks, where a change meets a frame or a teardown already in
 * progress.
 */
#include "Journal.h"

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;
using Tests::Journal;
using Tests::Recorder;

namespace {

class DestroyTest : public Tests::EngineFixture {
protected:
    Journal journal;
};

// Destroys a target from its Update; immediately or deferred.
class Destroyer : public Recorder {
public:
    using Recorder::Recorder;
    Ref<Object> target;
    bool immediate = false;
    bool targetAliveAfterCall = false;
    void Update() override
    {
        // Recorded before the destroy call, so the Update entry precedes the OnDisable and
        // OnDestroy entries that an immediate destroy adds.
        Recorder::Update();
        if (target.IsEmpty()) return;
        if (immediate)
            Object::DestroyImmediate(target);
        else
            Object::Destroy(target);
        // Still true after a deferred destroy, false after an immediate one. When the target is
        // this component's own object, these lines use its members after its destruction, so its
        // storage must last until the hook returns.
        targetAliveAfterCall = target.IsAlive();
        target.Reset();
    }
};

TEST_F(DestroyTest, DeferredDestroyWaitsForTheEndOfTheFrame)
{
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(&journal, "V");
    Ref<GameObject> handle = victim;
    auto* killer = GameObject::Create("killer")->AddComponent<Destroyer>(&journal, "K");
    // Frames too short for a fixed step.
    Step(0.001f);
    // Drops the entries of frame 1, such as Awake and Start, so that only frame 2 is compared.
    journal.clear();
    // Frame 2: the killer runs after the victim in Update; the victim still gets LateUpdate.
    killer->target = handle;
    Step(0.001f);
    EXPECT_TRUE(killer->targetAliveAfterCall);
    EXPECT_THAT(journal, ElementsAre("V.Update@2", "K.Update@2", "V.LateUpdate@2", "K.LateUpdate@2",
                                     "V.OnDisable", "V.OnDestroy"));
    EXPECT_FALSE(handle.IsAlive());
    // Dead and empty are different states. A dead handle gives null and equals nullptr, yet it
    // does not equal an empty handle, and IsEmpty stays false.
    EXPECT_FALSE(handle.IsEmpty());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(handle == Ref<GameObject>(handle));
    EXPECT_FALSE(handle == Ref<GameObject>());
    // Access through a dead handle and through an empty one both throw this error rather than
    // follow a null pointer.
    EXPECT_THROW(handle->name(), MissingReferenceError);
    EXPECT_THROW(Ref<GameObject>()->name(), MissingReferenceError);
}

TEST_F(DestroyTest, ImmediateDestroyFromAHookIsSafeAndFinal)
{
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Recorder>(&journal, "V");
    auto* killer = GameObject::Create("killer")->AddComponent<Destroyer>(&journal, "K");
    killer->immediate = true;
    Step(0.001f);
    killer->target = Ref<GameObject>(victim);
    journal.clear();
    Step(0.001f);
    EXPECT_FALSE(killer->targetAliveAfterCall);
    // The victim's last hooks fall between the killer's Update and LateUpdate, and the victim gets
    // no LateUpdate of its own.
    EXPECT_THAT(journal, ElementsAre("V.Update@2", "K.Update@2", "V.OnDisable", "V.OnDestroy", "K.LateUpdate@2"));
}

TEST_F(DestroyTest, AComponentCanDestroyItsOwnObjectImmediatelyInsideItsHook)
{
    auto* self = GameObject::Create("self")->AddComponent<Destroyer>(&journal, "S");
    self->immediate = true;
    self->target = Ref<GameObject>(self->gameObject());
    // The raw pointer must not be used once Step has run, so the outcome is read through this
    // handle.
    Ref<Destroyer> handle = self;
    Step();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_THAT(journal, ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.Update@1", "S.OnDisable", "S.OnDestroy"));
}

TEST_F(DestroyTest, DestroyingAParentTakesItsChildrenAndRepeatsAreNoOps)
{
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    child->AddComponent<Recorder>(&journal, "C");
    Ref<GameObject> parentHandle = parent;
    Ref<GameObject> childHandle = child;
    Object::Destroy(parent);
    // The repeat, and the call for a child that goes with its parent anyway, must not run any hook
    // twice; the count of C.OnDestroy checks this.
    Object::Destroy(parent);
    Object::Destroy(child);
    EXPECT_TRUE(childHandle.IsAlive());
    Step();
    EXPECT_FALSE(parentHandle.IsAlive());
    EXPECT_FALSE(childHandle.IsAlive());
    // Dead and empty handles are accepted by the destroy calls as well, and no error is logged for
    // them.
    Object::Destroy(childHandle);
    Object::DestroyImmediate(parentHandle);
    Object::Destroy(Ref<GameObject>());
    Step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "C.OnDestroy"), 1);
    EXPECT_EQ(runtime().graph().objectCount(), 0u);
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObject)
{
    GameObject* object = GameObject::Create("object");
    Ref<Recorder> first = object->AddComponent<Recorder>(&journal, "A");
    object->AddComponent<Recorder>(&journal, "B");
    Object::Destroy(first);
    // The component is still listed until the frame ends, so both are found here and only B after
    // the step.
    EXPECT_EQ(object->GetComponents<Recorder>().size(), 2u);
    Step(0.01f);
    EXPECT_FALSE(first.IsAlive());
    ASSERT_EQ(object->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(object->GetComponent<Recorder>()->label, "B");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnDestroy"), 1);
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone)
{
    GameObject* object = GameObject::Create("object");
    // The call is refused with one logged error, and the transform stays alive with its object.
    Object::DestroyImmediate(object->transform());
    EXPECT_TRUE(object->transform()->IsAlive());
    EXPECT_EQ(logs.Count(LogType::Error), 1);
}

TEST_F(DestroyTest, DestroyBetweenFramesHappensAtTheEndOfTheNextFrame)
{
    GameObject* object = GameObject::Create("object");
    object->AddComponent<Recorder>(&journal, "A");
    Ref<GameObject> handle = object;
    Object::Destroy(object);
    Step();
    EXPECT_FALSE(handle.IsAlive());
    // Although Destroy came before the first frame, the component still gets Start and both
    // updates, because the deferred destroy waits for the end of frame 1.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.Update@1", "A.LateUpdate@1",
                                     "A.OnDisable", "A.OnDestroy"));
}

TEST_F(DestroyTest, AddingToAnObjectBeingDestroyedIsRefused)
{
    // Adds a component while its object is going away. The refusal is thrown inside the hook and
    // logged, and the destruction still completes, leaving no objects.
    struct Grower : Behaviour {
        void OnDestroy() override { gameObject()->AddComponent<Grower>(); }
    };
    GameObject::Create("object")->AddComponent<Grower>();
    Object::DestroyImmediate(Object::FindObjectOfType<GameObject>());
    EXPECT_EQ(logs.CountContaining(LogType::Exception, "being destroyed"), 1);
    EXPECT_EQ(runtime().graph().objectCount(), 0u);
}

// Destroys another object immediately from its own OnDestroy.
class Avenger : public Recorder {
public:
    using Recorder::Recorder;
    Ref<GameObject> other;
    void OnDestroy() override
    {
        // Recorded before the nested destroy, so its own entry comes ahead of those that call
        // adds.
        Recorder::OnDestroy();
        Object::DestroyImmediate(other);
    }
};

TEST_F(DestroyTest, DestroyHooksThatDestroyRelativesLeaveAConsistentScene)
{
    // The child takes its parent down while the parent is taking it down, and a sibling too.
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>(&journal, "P");
    GameObject* child = GameObject::Create("child", parent->transform());
    GameObject* sibling = GameObject::Create("sibling");
    sibling->AddComponent<Recorder>(&journal, "S");
    auto* avenger = child->AddComponent<Avenger>(&journal, "C");
    // Closes a loop: destroying child destroys parent, whose teardown reaches child again while
    // child is still in its hook.
    avenger->other = parent;
    GameObject* grandchild = GameObject::Create("grandchild", child->transform());
    grandchild->AddComponent<Avenger>(&journal, "G")->other = sibling;
    GameObject* bystander = GameObject::Create("bystander");

    // The child pulls in its parent and its grandchild, and the grandchild's hook pulls in the
    // sibling, so of five objects only the bystander remains.
    Object::DestroyImmediate(child);
    EXPECT_EQ(runtime().graph().objectCount(), 1u);
    EXPECT_EQ(runtime().graph().roots(), (std::vector<Transform*>{bystander->transform()}));
    // Checks counts and not order: each hook runs exactly once, however often the nested destroys
    // reach the same object.
    for (const char* hook : {"P.OnDestroy", "C.OnDestroy", "G.OnDestroy", "S.OnDestroy"})
        EXPECT_EQ(std::count(journal.begin(), journal.end(), hook), 1) << hook;
    Step();
    EXPECT_EQ(logs.Count(LogType::Exception), 0);
}

TEST_F(DestroyTest, OnDestroyRunsOnlyForAwokenComponents)
{
    GameObject* hidden = GameObject::Create("hidden");
    // Deactivated before the recorder is added, so the recorder never awakes and its OnDestroy is
    // skipped too.
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(&journal, "H");
    Object::DestroyImmediate(hidden);
    EXPECT_TRUE(journal.empty());
}

} // namespace
