#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class TransformTest : public Tests::EngineFixture {
protected:
    // A parent moved, turned 90 degrees about y and scaled by 2.
    Transform* MakeParent()
    {
        Transform* parent = GameObject::Create("parent")->transform();
        parent->SetLocalPosition({10, 0, 0});
        parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        parent->SetLocalScale({2, 2, 2});
        return parent;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(TransformTest, WorldPlacementComesFromTheParentChain)
{
    Transform* parent = MakeParent();
    Transform* child = GameObject::Create("child", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // +z turned 90 degrees about y is +x, scaled by 2.
    ExpectNear(child->position(), {12, 0, 0});
    ExpectNear(child->forward(), {1, 0, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->TransformPoint({0, 0, 1}), {14, 0, 0});
    ExpectNear(child->InverseTransformPoint({14, 0, 0}), {0, 0, 1});
    ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child->TransformVector({0, 0, 1}), {2, 0, 0});
    Matrix4x4 roundTrip = child->localToWorldMatrix() * child->worldToLocalMatrix();
    EXPECT_TRUE(roundTrip == Matrix4x4::identity);

    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {0, 2, 0});
    child->SetRotation(Quaternion::identity);
    EXPECT_TRUE(child->rotation() == Quaternion::identity);
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement)
{
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        Transform* parent = MakeParent();
        Transform* child = GameObject::Create("child")->transform();
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        child->SetLocalScale({4, 4, 4});

        child->SetParent(parent, worldPositionStays);
        EXPECT_EQ(child->parent(), parent);
        if (worldPositionStays) {
            ExpectNear(child->position(), {1, 2, 3});
            EXPECT_TRUE(child->rotation() == Quaternion::Euler(0, 30, 0));
            ExpectNear(child->lossyScale(), {4, 4, 4});
        } else {
            ExpectNear(child->localPosition(), {1, 2, 3});
            ExpectNear(child->localScale(), {4, 4, 4});
            ExpectNear(child->position(), parent->TransformPoint({1, 2, 3}));
        }
        child->SetParent(nullptr, true);
        EXPECT_EQ(child->parent(), nullptr);
    }
}

TEST_F(TransformTest, ChildrenKeepTheirOrder)
{
    Transform* parent = GameObject::Create("parent")->transform();
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, parent);
    Transform* c = parent->GetChild(2);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0)->name(), "c");
    EXPECT_EQ(parent->GetChild(1)->name(), "a");
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    c->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), c);
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(logs.Count(LogType::Error), 1);

    GameObject::Create("deep", parent->Find("a"));
    EXPECT_EQ(parent->Find("a/deep")->name(), "deep");
    EXPECT_EQ(parent->Find("a/missing"), nullptr);
    EXPECT_EQ(parent->Find("deep"), nullptr);
    EXPECT_EQ(parent->Find("a/deep")->root(), parent);
}

TEST_F(TransformTest, AParentInsideTheOwnSubtreeIsRefused)
{
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    a->SetParent(b);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(logs.Count(LogType::Error), 2);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates)
{
    GameObject* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(inactive->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

} // namespace
