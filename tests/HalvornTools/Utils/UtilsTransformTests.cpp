/*
 * Covers the helpers for transforms and game objects, together with screen orientation, visibility
 * and file lookup. Two families are contrasted: the ones with Safe in their name accept empty or
 * destroyed references silently, while the others throw Engine::MissingReferenceError on a missing
 * object. Most tests build a small hierarchy, call a helper and read the hierarchy back, with
 * Step() ending a frame where destruction is deferred. Tests that change the screen size reset it
 * before they end, since that state lives outside the fixture's objects.
 */
#include "HalvornTools/Utils/UtilsTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace HalvornTools;
using Engine::GameObject;
using Engine::Transform;
using Engine::Vector3;

class UtilsTransformTest : public Tests::EngineFixture {};

TEST_F(UtilsTransformTest, SetActiveSafeIgnoresMissingAndDestroyedObjects)
{
    Engine::Ref<GameObject> go(GameObject::Create("x"));
    Engine::Ref<Engine::Component> transform(go->transform());
    // Destroying the object takes its transform along, so one call prepares two kinds of dead
    // reference: one to the object and one to a component of it. The empty Ref below is the third
    // case.
    Engine::Object::DestroyImmediate(go);

    EXPECT_NO_THROW(Utils::SetActiveSafe(go, true));
    EXPECT_NO_THROW(Utils::SetActiveSafe(transform, true));
    EXPECT_NO_THROW(Utils::SetActiveSafe(Engine::Ref<GameObject>(), false));

    auto* alive = GameObject::Create("alive");
    // A component may be passed in place of its object; the flag that changes is that of the
    // object owning it.
    Utils::SetActiveSafe(alive->transform(), false);
    EXPECT_FALSE(alive->activeSelf());
    Utils::SetActiveSafe(alive, true);
    EXPECT_TRUE(alive->activeSelf());
}

TEST_F(UtilsTransformTest, FillingLabelsAndImagesIgnoresDestroyedOnes)
{
    auto* go = GameObject::Create("label");
    Engine::Ref<Engine::UI::Text> label(go->AddComponent<Engine::UI::Text>());
    // Label and image share one object, so the single DestroyImmediate below invalidates both
    // references.
    Engine::Ref<Engine::UI::Image> image(go->AddComponent<Engine::UI::Image>());
    Utils::SetTextSafe(label, "one");
    EXPECT_EQ(label->text, "one");
    Utils::SetSafe(label, "two");
    EXPECT_EQ(label->text, "two");
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    Utils::SetSpriteSafe(image, sprite);
    EXPECT_EQ(image->sprite, sprite);

    Engine::Object::DestroyImmediate(go);
    EXPECT_NO_THROW(Utils::SetTextSafe(label, "three"));
    EXPECT_NO_THROW(Utils::SetSpriteSafe(image, nullptr));
}

TEST_F(UtilsTransformTest, DestroyChildrenWaitsForTheEndOfTheFrame)
{
    auto* root = GameObject::Create("root");
    for (int i = 0; i < 3; ++i) GameObject::Create("child", root->transform());
    Utils::DestroyChildren(root->transform());
    // The children are still attached right after the call, so code that refills the parent in the
    // same frame would count old and new ones together. DestroyChildrenImmediate has no such gap.
    EXPECT_EQ(root->transform()->childCount(), 3);
    Step();
    EXPECT_EQ(root->transform()->childCount(), 0);

    for (int i = 0; i < 2; ++i) GameObject::Create("child", root->transform());
    Utils::DestroyChildrenImmediate(root->transform());
    EXPECT_EQ(root->transform()->childCount(), 0);
}

TEST_F(UtilsTransformTest, GetChildFindsTheFirstByIndexAmongEqualNames)
{
    auto* root = GameObject::Create("root");
    auto* first = GameObject::Create("ViewControllers", root->transform());
    // A second child with the same name makes the choice visible: the lower sibling index wins.
    GameObject::Create("ViewControllers", root->transform());
    GameObject::Create("deep", first->transform());

    EXPECT_EQ(Utils::GetChild(root->transform(), "ViewControllers"), first->transform());
    EXPECT_EQ(Utils::GetChild(root->transform(), "deep"), nullptr); // direct children only
    // Names are compared with case, so a different spelling finds nothing and yields null rather
    // than an exception.
    EXPECT_EQ(Utils::GetChild(root->transform(), "viewcontrollers"), nullptr);
}

TEST_F(UtilsTransformTest, FullNameJoinsAncestorsWithDots)
{
    auto* root = GameObject::Create("Root");
    auto* parent = GameObject::Create("Parent", root->transform());
    auto* child = GameObject::Create("Child", parent->transform());
    // A root gives its bare name, without a leading dot.
    EXPECT_EQ(Utils::FullName(root->transform()), "Root");
    EXPECT_EQ(Utils::FullName(child->transform()), "Root.Parent.Child");
}

TEST_F(UtilsTransformTest, IterateChildrenWalksDepthFirstAndSeesChildrenAddedOnTheWay)
{
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a->transform());
    GameObject::Create("c", b->transform());
    GameObject::Create("d", a->transform());

    std::string order;
    // The start node is visited first, then b with its child c, then d. Node e is created while d
    // is being visited and is still reached, so a node's children are read only after its callback
    // has run.
    Utils::IterateChildren(a->transform(), [&](Transform* t) {
        order += t->gameObject()->name();
        if (t->gameObject()->name() == "d") GameObject::Create("e", t);
    });
    EXPECT_EQ(order, "abcde");

    Utils::SetLayerRecursively(a, 5);
    int withLayer = 0;
    // Each comparison adds 0 or 1. The total of 5 includes the root itself and the e added during
    // the walk.
    Utils::IterateChildren(a, [&](GameObject* go) { withLayer += go->layer == 5; });
    EXPECT_EQ(withLayer, 5);
}

TEST_F(UtilsTransformTest, EnabledRootsSkipInactiveChildrenAndDefaultNames)
{
    auto* named = GameObject::Create("Named");
    GameObject::Create("Child", named->transform());
    GameObject::Create(); // default name
    GameObject::Create("Hidden")->SetActive(false);

    // Four objects, one result: "Child" is not a root, the unnamed one carries the default name
    // and "Hidden" is inactive.
    auto roots = Utils::GetAllEnabledRootTransformsOnScene();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0], named->transform());
}

TEST_F(UtilsTransformTest, PlacementsRoundTripInTheirSpace)
{
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    auto* child = GameObject::Create("child", parent->transform());
    const auto rotation = Engine::Quaternion::Euler(0, 90, 0);

    Utils::SetPositionRotation(child->transform(), {Vector3(1, 2, 3), rotation});
    auto world = Utils::GetPositionRotation(child->transform());
    EXPECT_NEAR(world.position.x, 1, 1e-4);
    // The placement was set in world space, and the parent stands at x = 10 without rotation or
    // scale, so the local x is 1 - 10 = -9. In the other direction, local x 0 gives world x 10.
    EXPECT_NEAR(Utils::GetLocalPositionRotation(child->transform()).position.x, -9, 1e-4);

    Utils::SetLocalPositionRotation(child->transform(), {Vector3(0, 1, 0), rotation});
    EXPECT_NEAR(child->transform()->position().x, 10, 1e-4);

    // Position and scale both differ from their defaults before the reset, so the two checks below
    // can't pass by accident.
    child->transform()->SetLocalScale(Vector3(2, 2, 2));
    Utils::SetDefaultLocalPosition(child->transform());
    EXPECT_EQ(child->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(child->transform()->localScale(), Vector3::one);
}

TEST_F(UtilsTransformTest, OrientationTests)
{
    using O = Engine::ScreenOrientation;
    struct Case {
        O orient;
        bool vertical, horizontal;
    };
    // Vertical and horizontal are not opposites: AutoRotation and Unknown are neither, so negating
    // one does not give the other.
    for (auto c : {Case{O::Portrait, true, false}, Case{O::PortraitUpsideDown, true, false},
                   Case{O::LandscapeLeft, false, true}, Case{O::LandscapeRight, false, true},
                   Case{O::AutoRotation, false, false}, Case{O::Unknown, false, false}}) {
        EXPECT_EQ(Utils::IsVertical(c.orient), c.vertical) << static_cast<int>(c.orient);
        EXPECT_EQ(Utils::IsHorizontal(c.orient), c.horizontal) << static_cast<int>(c.orient);
    }
    // Without an argument the answer comes from the screen size. A square of 300 by 300 counts as
    // horizontal; only a height greater than the width, as in 300 by 500, is vertical.
    Engine::Screen::SetSizeWithoutWindow(300, 300);
    EXPECT_TRUE(Utils::IsHorizontal());
    EXPECT_FALSE(Utils::IsVertical());
    Engine::Screen::SetSizeWithoutWindow(300, 500);
    EXPECT_TRUE(Utils::IsVertical());
    // The size is static state and would carry over into later tests if it were not reset.
    Engine::Screen::ResetForTests();
}

TEST_F(UtilsTransformTest, IsInsideScreenIncludesTheViewportEdgeAndIgnoresDepth)
{
    Engine::Screen::SetSizeWithoutWindow(200, 200);
    auto* go = GameObject::Create("cam");
    // The tag lets the calls without a camera argument find this camera as the main one.
    go->tag = Engine::Camera::kMainCameraTag;
    auto* cam = go->AddComponent<Engine::Camera>();
    cam->orthographic = true;
    // Half the visible height is 5, and a square screen makes the half width 5 too. World x = 5
    // maps to (5 + 5) / 10 = 1, the inclusive edge, while 5.1 maps to 1.01 and is outside.
    cam->orthographicSize = 5;

    EXPECT_TRUE(Utils::IsInsideScreen(Vector3(0, 0, 10)));
    EXPECT_TRUE(Utils::IsInsideScreen(Vector3(5, 0, 10), cam)); // x = 1 exactly
    EXPECT_FALSE(Utils::IsInsideScreen(Vector3(5.1f, 0, 10)));
    EXPECT_TRUE(Utils::IsInsideScreen(Vector3(0, 0, -10))); // behind the camera
    Engine::Screen::ResetForTests();
}

TEST_F(UtilsTransformTest, GetFilesMatchesTheExtensionInSubfolders)
{
    std::filesystem::create_directories(temp / "files" / "sub");
    // The folders must exist first, as std::ofstream does not create them. Each stream is a
    // temporary that closes at the end of its statement, so the files are complete before the
    // search.
    for (const char* name : {"a.json", "sub/b.json", "c.txt", "d.json.bak"}) std::ofstream(temp / "files" / name) << "x";
    // The extension is passed without a dot and must be the final one: "d.json.bak" contains it
    // but ends in another.
    auto files = Utils::GetFiles((temp / "files").string(), "json");
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(std::filesystem::path(files[0]).filename(), "a.json");
    EXPECT_EQ(std::filesystem::path(files[1]).filename(), "b.json");
}

TEST_F(UtilsTransformTest, NonSafeOperationsRejectMissingObjects)
{
    EXPECT_THROW(Utils::GetChild(nullptr, "x"), Engine::MissingReferenceError);
    EXPECT_THROW(Utils::FullName(nullptr), Engine::MissingReferenceError);
    EXPECT_THROW(Utils::DestroyChildren(nullptr), Engine::MissingReferenceError);
    // This test creates no camera, so the lookup of the main camera finds nothing; the point
    // itself is valid.
    EXPECT_THROW(Utils::IsInsideScreen(Vector3::zero), Engine::MissingReferenceError); // no main camera
}

} // namespace
