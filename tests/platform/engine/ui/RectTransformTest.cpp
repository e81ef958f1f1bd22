/*
 * Checks how anchors, pivot, offsets and canvas scale turn into corners on an 800 x 600 screen,
 * and how a rect survives reparenting and cloning. Most tests hang a child on a shared panel,
 * change it through one set of properties and compare its world corners, which here equal screen
 * pixels. The panel covers (300, 250) to (700, 450) until a test resizes it, and the expected
 * numbers build on that.
 */
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

class RectTransformTest : public Tests::UIFixture {
protected:
    RectTransform* Child(const std::string& name, Transform* parent)
    {
        return RectTransform::Of(GameObject::Create(name, parent));
    }
    RectTransform* panel = nullptr;
    // The canvas is made in the fixture's constructor, so root() is already usable here.
    void SetUp() override
    {
        panel = Child("panel", root());
        panel->SetSizeDelta(Vector2(400, 200));
        panel->SetAnchoredPosition(Vector2(100, 50)); // centre at (500, 350) on the 800 x 600 screen
    }
};

// Corner 0 is the bottom left and corner 2 the top right. Two opposite corners are enough as long
// as the rect is not rotated.
void ExpectCorners(const RectTransform* rect, Vector2 min, Vector2 max)
{
    const auto c = rect->GetWorldCorners();
    EXPECT_NEAR(c[0].x, min.x, 1e-3f);
    EXPECT_NEAR(c[0].y, min.y, 1e-3f);
    EXPECT_NEAR(c[2].x, max.x, 1e-3f);
    EXPECT_NEAR(c[2].y, max.y, 1e-3f);
}

} // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInsideItsParent)
{
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 min, max; // screen corners
    };
    // With both anchors at one point sizeDelta is the size itself; with anchors apart it is added
    // to the span between them. In the stretched case 400 - 20 = 380 and 200 - 40 = 160, around
    // the centre (500, 350). The top-left case starts at the panel's corner (300, 450), moves by
    // (10, -20) and hangs down from there.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {450, 330}, {550, 370}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 40}, {310, 390}, {410, 430}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {310, 270}, {690, 430}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {300, 255}, {700, 285}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform* rect = Child(c.what, panel->transform());
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        ExpectCorners(rect, c.min, c.max);
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther)
{
    RectTransform* rect = Child("r", panel->transform());
    rect->SetAnchors(Vector2::zero, Vector2::one);
    // An off-centre pivot, so the offsets come out right only if position and size are both
    // corrected for it.
    rect->SetPivot(Vector2(0.25f, 0.75f));
    rect->SetOffsetMin(Vector2(10, 20));
    rect->SetOffsetMax(Vector2(-30, -40));
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->offsetMax(), Vector2(-30, -40));
    // The offsets count from the matching panel corners: (300 + 10, 250 + 20) and (700 - 30, 450 -
    // 40).
    ExpectCorners(rect, {310, 270}, {670, 410});
    rect->SetOffsetMax(Vector2::zero);
    EXPECT_EQ(rect->offsetMin(), Vector2(10, 20));
    ExpectCorners(rect, {310, 270}, {700, 450});
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSizeAndScale)
{
    RectTransform* strip = Child("strip", panel->transform());
    strip->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    strip->SetPivot(Vector2(0.5f, 1));
    strip->SetSizeDelta(Vector2(0, 20));
    panel->SetSizeDelta(Vector2(200, 100));
    // The panel shrinks around its centre to (400, 300) .. (600, 400). The strip is not touched,
    // yet takes the new width and stays on the top edge.
    ExpectCorners(strip, {400, 380}, {600, 400});

    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 2.0f;
    // Applies the new scale at once, without running a frame.
    canvas->UpdatePlacement();
    // Canvas units are now two pixels: the panel's centre lies 2 x (100, 50) from the screen's.
    EXPECT_EQ(canvas->rectTransform()->rect().size(), Vector2(400, 300));
    // The panel's centre is now at (600, 400) and its size 400 x 200 pixels, so its top is at 500
    // and the strip's 20 units are 40 pixels.
    ExpectCorners(strip, {400, 460}, {800, 500});
}

TEST_F(RectTransformTest, AMoveMadeOnTheTransformIsTakenIntoTheAnchoredPosition)
{
    RectTransform* a = Child("a", panel->transform());
    a->SetSizeDelta(Vector2(50, 50));
    RectTransform* other = Child("other", root());
    other->SetAnchors(Vector2::zero, Vector2::zero);
    other->SetPivot(Vector2::zero);
    other->SetSizeDelta(Vector2(100, 100));

    const Vector3 before = a->position();
    // Keeps the world position, so the anchored position has to be worked out anew for the other
    // parent.
    a->transform()->SetParent(other->transform(), true);
    EXPECT_NEAR(Vector3::Distance(a->position(), before), 0.0f, 1e-3f);
    // The rect centre was at (500, 350); the new parent's anchor point (its centre) is at (50, 50).
    EXPECT_NEAR(a->anchoredPosition().x, 450.0f, 1e-3f);
    EXPECT_NEAR(a->anchoredPosition().y, 300.0f, 1e-3f);

    a->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(a, Vector2(500, 360), nullptr, local));
    EXPECT_NEAR(local.x, 10.0f, 1e-3f); // turned a quarter to the left: screen up is local +x
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
}

TEST_F(RectTransformTest, ScaleWithScreenSizeBlendsWidthAndHeight)
{
    struct Case {
        Vector2 reference;
        float match;
        float scale;
    };
    // The screen is 800 x 600.
    const Case cases[] = {{{400, 300}, 0.0f, 2.0f}, {{1600, 600}, 0.0f, 0.5f}, {{1600, 600}, 1.0f, 1.0f},
                          {{1600, 300}, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        canvas->referenceResolution = c.reference;
        canvas->matchWidthOrHeight = c.match;
        // The factor follows the fields directly; the canvas rect changes with UpdatePlacement().
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        canvas->UpdatePlacement();
        // Whatever the factor, the canvas still spans the full screen width.
        EXPECT_NEAR(canvas->rectTransform()->rect().width * c.scale, 800.0f, 1e-3f);
    }
}

TEST_F(RectTransformTest, ACloneOfACloneKeepsItsRectAndWidgets)
{
    UI::Image* image = DefaultControls::CreatePanel("card", panel->transform(), Vector2(120, 60), Color::red);
    RectTransform::Of(image->gameObject())->SetAnchoredPosition(Vector2(10, 0));
    GameObject* copy = Object::Instantiate(image->gameObject(), panel->transform());
    // Copying the copy shows that the first clone holds complete state of its own, not just what
    // is needed to look right.
    GameObject* copyOfCopy = Object::Instantiate(copy, panel->transform());
    ASSERT_NE(copyOfCopy, nullptr);
    auto* rect = copyOfCopy->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), Vector2(120, 60));
    // The centre is the panel's plus (10, 0), so (510, 350), with 60 and 30 to the sides.
    ExpectCorners(rect, {450, 320}, {570, 380});
    auto* copiedImage = copyOfCopy->GetComponent<UI::Image>();
    ASSERT_NE(copiedImage, nullptr);
    EXPECT_EQ(copiedImage->color, Color::red);
    // The clones refer to the same sprite as the original.
    EXPECT_EQ(copiedImage->sprite, image->sprite);
}
