/*
 * Checks two ways for a component class to offer a static instance. With ComponentHasInstance the
 * latest component created takes the place, and nothing is created on access. With
 * ComponentSingleton the first one stays, a later duplicate is destroyed together with its object,
 * and access creates an object when there is none. Each test runs its own Runtime, which has to
 * exist before objects are created.
 */
#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/Core/ComponentSingleton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools;

class Registered : public ComponentHasInstance<Registered> {};

// Records during its own Awake whether the static instance already points to it.
class Counted : public ComponentHasInstance<Counted> {
public:
    void Awake() override
    {
        // The base Awake has to run first, because the next line checks the state it leaves
        // behind.
        ComponentHasInstance<Counted>::Awake();
        sawSelfRegistered = instance() == this;
    }
    bool sawSelfRegistered = false;
};

// The class name matters: the object created on first access is named after it, and the tests
// count objects by that name.
class LogsCapturer : public ComponentSingleton<LogsCapturer> {};

// Matches the name exactly, so a component placed on an object with another name is not counted.
int CountObjectsNamed(const std::string& name)
{
    int count = 0;
    for (auto* object : Engine::Object::FindObjectsOfType<Engine::GameObject>(true))
        if (object->name() == name) ++count;
    return count;
}

TEST(ComponentHasInstance, LastCreatedWinsAndDestroyedReadsGone)
{
    Engine::Runtime runtime;
    auto* first = Engine::GameObject::Create("a")->AddComponent<Registered>();
    EXPECT_EQ(Registered::instance().Get(), first);
    auto* second = Engine::GameObject::Create("b")->AddComponent<Registered>();
    EXPECT_EQ(Registered::instance().Get(), second);

    Engine::Object::DestroyImmediate(second->gameObject());
    // The reference still remembers the destroyed component: it is not empty, but not alive
    // either, and Get() gives null. It does not fall back to the first component, although that
    // one still lives.
    EXPECT_FALSE(Registered::instance().IsEmpty());
    EXPECT_FALSE(Registered::instance().IsAlive());
    EXPECT_EQ(Registered::instance().Get(), nullptr);
    EXPECT_TRUE(first->IsAlive());
}

TEST(ComponentHasInstance, SetBeforeDerivedCreationWorkRuns)
{
    Engine::Runtime runtime;
    auto* counted = Engine::GameObject::Create()->AddComponent<Counted>();
    EXPECT_TRUE(counted->sawSelfRegistered);
}

TEST(ComponentSingleton, FirstAccessCreatesOneObjectNamedAfterTheClass)
{
    Engine::Runtime runtime;
    // Zero before the access shows that the object counted below was created by instance().
    EXPECT_EQ(CountObjectsNamed("LogsCapturer"), 0);
    LogsCapturer& first = LogsCapturer::instance();
    LogsCapturer& again = LogsCapturer::instance();
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.gameObject()->name(), "LogsCapturer");
    EXPECT_EQ(CountObjectsNamed("LogsCapturer"), 1);
}

TEST(ComponentSingleton, DuplicateDestroysItsOwnObjectAndFirstStays)
{
    Engine::Runtime runtime;
    LogsCapturer& first = LogsCapturer::instance();
    // A Ref can still be asked whether its object is alive after the object was destroyed, which a
    // raw pointer cannot.
    Engine::Ref<Engine::GameObject> duplicateObject(Engine::GameObject::Create("placed"));
    duplicateObject->AddComponent<LogsCapturer>();
    // The duplicate's removal is checked after a frame has run, when pending destruction has been
    // carried out.
    runtime.Step(0.02f);

    EXPECT_FALSE(duplicateObject.IsAlive());
    EXPECT_EQ(&LogsCapturer::instance(), &first);
    EXPECT_EQ(CountObjectsNamed("LogsCapturer"), 1);
}

TEST(ComponentSingleton, AccessAfterDestroyCreatesAFreshOne)
{
    Engine::Runtime runtime;
    Engine::Ref<LogsCapturer> first(&LogsCapturer::instance());
    // Takes effect without a frame, so the count on the next line is already zero.
    Engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(CountObjectsNamed("LogsCapturer"), 0);

    LogsCapturer& second = LogsCapturer::instance();
    EXPECT_TRUE(second.IsAlive());
    EXPECT_FALSE(first.IsAlive());
    EXPECT_EQ(CountObjectsNamed("LogsCapturer"), 1);
}

TEST(ComponentSingleton, PlacedFirstRegistersItself)
{
    Engine::Runtime runtime;
    // A component placed before the first access becomes the instance itself. Its object keeps the
    // name "placed" and no second one is created, hence the count of zero.
    auto* placed = Engine::GameObject::Create("placed")->AddComponent<LogsCapturer>();
    EXPECT_EQ(&LogsCapturer::instance(), placed);
    EXPECT_EQ(CountObjectsNamed("LogsCapturer"), 0);
}

} // namespace
