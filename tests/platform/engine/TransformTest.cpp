/*
 * Checks Transform placement, parenting and sibling order. Local position, rotation and scale
 * combine up the parent chain into world values, which are compared with worked numbers or with a
 * chain rebuilt from the locals. The long change test reads world values before and after each
 * edit, so a stale stored result would show. The remaining tests cover reparenting, path lookup,
 * refused cycles and the effect of an inactive parent.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

#include <functional>
#include <vector>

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

// Allows for rounding from the rotation, unlike ExpectSame below, which wants equal values.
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
    // The child's own matrix carries the parent's scale: (12, 0, 0) plus one unit of z, doubled
    // and turned to +x, gives 14.
    ExpectNear(child->TransformPoint({0, 0, 1}), {14, 0, 0});
    ExpectNear(child->InverseTransformPoint({14, 0, 0}), {0, 0, 1});
    // A direction is turned but not scaled, so its length stays 1; the vector on the next line is
    // scaled to 2. Neither picks up the translation.
    ExpectNear(child->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(child->TransformVector({0, 0, 1}), {2, 0, 0});
    Matrix4x4 roundTrip = child->localToWorldMatrix() * child->worldToLocalMatrix();
    EXPECT_TRUE(roundTrip == Matrix4x4::identity);

    // Relative to the parent at (10, 0, 0) the target is (0, 4, 0); the turn about y leaves it
    // alone and the scale of 2 halves it to (0, 2, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {0, 2, 0});
    // The local rotation has to cancel the parent's 90 degrees for the world rotation to become
    // identity.
    child->SetRotation(Quaternion::identity);
    EXPECT_TRUE(child->rotation() == Quaternion::identity);
}

// The world placement built afresh from the locals up the chain, in the order the engine
// composes it, so the values must agree to the bit.
Matrix4x4 ChainMatrix(const Transform& t)
{
    Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    // The parent's matrix stands on the left, so the local placement applies first. Grouping the
    // products differently could change the last bits and fail the exact comparison.
    return t.parent() ? ChainMatrix(*t.parent()) * local : local;
}

// Composes rotations alone, parent first on the left, rather than extracting them from a matrix.
Quaternion ChainRotation(const Transform& t)
{
    return t.parent() ? ChainRotation(*t.parent()) * t.localRotation() : t.localRotation();
}

void ExpectSame(Vector3 actual, Vector3 expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

void ExpectSame(const Matrix4x4& actual, const Matrix4x4& expected)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(actual(r, c), expected(r, c)) << r << "," << c;
}

TEST_F(TransformTest, WorldPlacementFollowsEveryChangeUpTheChainOnceRead)
{
    Transform* top = MakeParent();
    Transform* middle = GameObject::Create("middle", top)->transform();
    middle->SetLocalPosition({1, 2, 3});
    middle->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    Transform* leaf = GameObject::Create("leaf", middle)->transform();
    leaf->SetLocalPosition({0.3f, -1, 2});
    // A second parent with another position, so moving middle under it changes the chain above
    // leaf.
    Transform* other = MakeParent();
    other->SetLocalPosition({-7, 1, 5});

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // The changes build on one another: each starts from the state the last one left. Their order
    // matters, for example "the other parent moved" affects leaf only while middle hangs under
    // other.
    const std::vector<Change> changes = {
        {"top moved", [&] { top->SetLocalPosition({3, 1, -2}); }},
        {"top turned", [&] { top->SetLocalRotation(Quaternion::Euler(0, 33, 5)); }},
        {"top scaled", [&] { top->SetLocalScale({1, 3, 0.5f}); }},
        {"top placed in the world", [&] { top->SetPosition({-1, -1, 4}); }},
        {"top turned in the world", [&] { top->SetRotation(Quaternion::Euler(40, 0, 0)); }},
        {"top turned by euler angles", [&] { top->SetLocalEulerAngles({0, 0, 15}); }},
        {"middle moved", [&] { middle->SetLocalPosition({0, 5, 1}); }},
        {"middle scaled", [&] { middle->SetLocalScale({2, 2, 2}); }},
        {"middle placed in the world", [&] { middle->SetPosition({8, 8, 8}); }},
        {"middle rotated about itself", [&] { middle->Rotate({0, 45, 0}, Space::Self); }},
        {"middle rotated about the world", [&] { middle->Rotate({15, 0, 0}, Space::World); }},
        {"middle translated", [&] { middle->Translate({1, 0, 0}); }},
        {"middle looks at a point", [&] { middle->LookAt(Vector3{5, 0, 5}); }},
        {"middle moved under another parent", [&] { middle->SetParent(other, true); }},
        {"the other parent moved", [&] { other->SetLocalPosition({2, 2, 2}); }},
        {"middle moved to the root keeping its locals", [&] { middle->SetParent(nullptr, false); }},
        {"middle back under top", [&] { middle->SetParent(top, false); }},
        {"the leaf moved", [&] { leaf->SetLocalPosition({4, 0, -4}); }},
    };
    for (const Change& change : changes) {
        // Names the change in the message of a failed check inside the loop.
        SCOPED_TRACE(change.what);
        // Read everything first, so what is read after the change cannot be a first build.
        (void)leaf->position();
        (void)leaf->worldToLocalMatrix();
        (void)middle->rotation();
        change.apply();
        // Built after the change and from local values only, so it does not depend on world values
        // read earlier.
        const Matrix4x4 leafWorld = ChainMatrix(*leaf);
        ExpectSame(leaf->localToWorldMatrix(), leafWorld);
        ExpectSame(leaf->worldToLocalMatrix(), leafWorld.inverse());
        // Middle is checked too, since a change may reach leaf correctly but leave its parent out
        // of date.
        ExpectSame(middle->localToWorldMatrix(), ChainMatrix(*middle));
        // The expected position takes the route through the parent's matrix, which is what makes
        // an exact comparison possible.
        ExpectSame(leaf->position(), ChainMatrix(*middle).MultiplyPoint3x4(leaf->localPosition()));
        const Quaternion turn = ChainRotation(*leaf);
        const Quaternion rotation = leaf->rotation();
        // Compared part by part, so even the negated quaternion, which is the same rotation, would
        // fail.
        EXPECT_EQ(rotation.x, turn.x);
        EXPECT_EQ(rotation.y, turn.y);
        EXPECT_EQ(rotation.z, turn.z);
        EXPECT_EQ(rotation.w, turn.w);
        const Vector3 at = leaf->position();
        // Covers the inverse as used for points, with the same matrix and multiplication as the
        // expected value.
        ExpectSame(leaf->InverseTransformPoint(at), leafWorld.inverse().MultiplyPoint3x4(at));
    }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement)
{
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays);
        // A fresh parent and child for each mode, so the second pass inherits nothing from the
        // first.
        Transform* parent = MakeParent();
        Transform* child = GameObject::Create("child")->transform();
        child->SetLocalPosition({1, 2, 3});
        child->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        child->SetLocalScale({4, 4, 4});

        child->SetParent(parent, worldPositionStays);
        EXPECT_EQ(child->parent(), parent);
        if (worldPositionStays) {
            // World values survive the move, so the locals must change: a world scale of 4 under a
            // parent scaled by 2 needs a local scale of 2.
            ExpectNear(child->position(), {1, 2, 3});
            EXPECT_TRUE(child->rotation() == Quaternion::Euler(0, 30, 0));
            ExpectNear(child->lossyScale(), {4, 4, 4});
        } else {
            // The locals stay and the world placement moves: (1, 2, 3) doubles to (2, 4, 6), turns
            // to (6, 4, -2) and lands at (16, 4, -2).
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
    // The order goes from a, b, c to c, a, b; SetAsLastSibling then restores a, b, c.
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0)->name(), "c");
    EXPECT_EQ(parent->GetChild(1)->name(), "a");
    EXPECT_EQ(c->GetSiblingIndex(), 0);
    c->SetAsLastSibling();
    EXPECT_EQ(parent->GetChild(2), c);
    EXPECT_EQ(parent->childCount(), 3);
    // An index past the end answers null and logs the one error counted on the next line.
    EXPECT_EQ(parent->GetChild(3), nullptr);
    EXPECT_EQ(logs.Count(LogType::Error), 1);

    GameObject::Create("deep", parent->Find("a"));
    EXPECT_EQ(parent->Find("a/deep")->name(), "deep");
    EXPECT_EQ(parent->Find("a/missing"), nullptr);
    // Find follows a path from the direct children; it does not search deeper levels for a bare
    // name.
    EXPECT_EQ(parent->Find("deep"), nullptr);
    EXPECT_EQ(parent->Find("a/deep")->root(), parent);
}

TEST_F(TransformTest, AParentInsideTheOwnSubtreeIsRefused)
{
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b", a)->transform();
    // Putting a under its own child would close a loop, and a under itself likewise. Both calls
    // leave the hierarchy alone and log one error each.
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
    // The child's own active flag was never cleared, so leaving the inactive parent makes it
    // active again.
    EXPECT_TRUE(child->activeInHierarchy());
}

} // namespace
