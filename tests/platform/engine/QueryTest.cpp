/*
 * Checks how components and objects are looked up by type, by name and through the hierarchy. The
 * tests build small object trees from three component classes, one derived from another, and
 * compare results with the pointers that AddComponent returned, including their order. Activity is
 * the main filter: searches skip inactive objects unless passed true. Destruction takes effect for
 * searches once the frame has been stepped.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class QueryTest : public Tests::EngineFixture {};

class Base : public Behaviour {};
class Derived : public Base {};
class Other : public Behaviour {};

TEST_F(QueryTest, GetComponentFindsSubclassesInComponentOrder)
{
    GameObject* object = GameObject::Create("object");
    object->AddComponent<Other>();
    // Derived goes in before Base, so a lookup for the exact type alone would answer base instead
    // of derived.
    auto* derived = object->AddComponent<Derived>();
    auto* base = object->AddComponent<Base>();
    EXPECT_EQ(object->GetComponent<Base>(), derived);
    EXPECT_EQ(object->GetComponents<Base>(), (std::vector<Base*>{derived, base}));
    // Index 1 is the first component added here; the object already has a Transform of its own.
    EXPECT_EQ(derived->GetComponent<Other>(), object->GetComponentAt(1));
    EXPECT_EQ(object->GetComponent<Transform>(), object->transform());
    EXPECT_EQ(GameObject::Create("empty")->GetComponent<Base>(), nullptr);
}

TEST_F(QueryTest, ChildSearchesSkipInactiveObjectsUnlessAsked)
{
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    hidden->SetActive(false);
    auto* deep = GameObject::Create("deep", hidden->transform())->AddComponent<Base>();
    auto* visible = GameObject::Create("visible", root->transform())->AddComponent<Base>();

    EXPECT_EQ(root->GetComponentInChildren<Base>(), visible);
    // The search goes depth first: deep, two levels down under the first child, comes before
    // visible, which is one level down.
    EXPECT_EQ(root->GetComponentInChildren<Base>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{visible}));
    EXPECT_EQ(root->GetComponentsInChildren<Base>(true), (std::vector<Base*>{deep, visible}));
    EXPECT_EQ(deep->GetComponentInParent<Transform>(true), deep->transform());
    // Without the flag, deep's own object and hidden are both inactive and are passed over, so
    // root is the first match.
    EXPECT_EQ(deep->GetComponentInParent<Transform>(), root->transform());
    EXPECT_EQ(visible->GetComponentInParent<Derived>(), nullptr);
}

TEST_F(QueryTest, FindAllIncludesInactiveObjectsOnlyWhenAsked)
{
    GameObject* hiddenRoot = GameObject::Create("hiddenRoot");
    hiddenRoot->SetActive(false);
    auto* underHidden = GameObject::Create("child", hiddenRoot->transform())->AddComponent<Derived>();
    auto* active = GameObject::Create("active")->AddComponent<Base>();
    auto* disabled = GameObject::Create("disabled")->AddComponent<Other>();
    disabled->SetEnabled(false);

    EXPECT_EQ(Object::FindObjectsOfType<Base>(), (std::vector<Base*>{active}));
    EXPECT_EQ(Object::FindObjectsOfType<Base>(true), (std::vector<Base*>{underHidden, active}));
    // Disabling a component does not hide it; what counts is whether its object is active.
    EXPECT_EQ(Object::FindObjectsOfType<Other>(), (std::vector<Other*>{disabled}));
    // The active objects are "active" and "disabled"; the flag adds hiddenRoot and its child,
    // giving 4.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>(true).size(), 4u);
    EXPECT_EQ(GameObject::Find("active"), active->gameObject());
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(QueryTest, DestroyedObjectsAreNotFound)
{
    auto* doomed = GameObject::Create("doomed")->AddComponent<Base>();
    Object::Destroy(doomed->gameObject());
    // Destroy is deferred, so the component can still be found until Step ends the frame.
    EXPECT_EQ(Object::FindObjectsOfType<Base>().size(), 1u);
    Step();
    EXPECT_TRUE(Object::FindObjectsOfType<Base>(true).empty());
}

} // namespace
