/*
 * Checks the layout helpers by building small trees of rects under the fixture's root and reading
 * the resulting sizes, positions and scales back. A helper may act at once, from a direct call or
 * on activation, or during a frame, which Step() runs; where an assertion follows without a
 * Step(), the timing is part of what is tested. Several tests keep an object inactive while its
 * component is added and its fields are set, so that the component first starts work with its
 * setup complete.
 */
#include "HalvornTools/interface/DisablableLayoutElement.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/NestedLayoutsUpdater.h"
#include "HalvornTools/interface/OrientationFromRect.h"
#include "HalvornTools/interface/ScaleDownToFitInParent.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
namespace HUI = HalvornTools::UI;

namespace {

class LayoutHelpersTest : public Tests::UIFixture {
protected:
    UI::RectTransform* Rect(const char* name, Transform* parent, Vector2 size)
    {
        return UI::RectTransform::Of(UI::DefaultControls::CreateUIObject(name, parent, size));
    }
};

} // namespace

TEST_F(LayoutHelpersTest, FillCoversTheParentExactlyWhateverCameBefore)
{
    // The child starts with a pivot, offset, rotation and scale that would each disturb a plain
    // copy of the parent's size, so the fill has to deal with all of them.
    UI::RectTransform* parent = Rect("parent", root(), {300, 200});
    parent->SetAnchoredPosition(Vector2(-50, 20));
    UI::RectTransform* rect = Rect("rect", parent->transform(), {40, 10});
    rect->SetPivot(Vector2(0, 1));
    rect->SetAnchoredPosition(Vector2(13, -7));
    rect->transform()->SetLocalEulerAngles(Vector3(0, 0, 30));
    rect->transform()->SetLocalScale(Vector3(2, 3, 1));
    HUI::FillParentRect::Fill(rect);
    const auto mine = rect->GetWorldCorners();
    const auto theirs = parent->GetWorldCorners();
    // Corners are compared index by index in world space, so a leftover half turn would fail too,
    // although it covers the same area.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(Vector3::Distance(mine[i], theirs[i]), 0.0f, 1e-3f) << i;
    EXPECT_EQ(rect->transform()->localScale(), Vector3::one);
    EXPECT_TRUE(rect->transform()->localRotation() == Quaternion::identity);

    auto* always = rect->gameObject()->AddComponent<HUI::FillParentRectAlways>();
    // Spoils the size after the fill; a single frame has to bring back the full 300 x 200.
    rect->SetSizeDelta(Vector2(-10, -10));
    Step();
    EXPECT_EQ(rect->rect().size(), Vector2(300, 200));
    EXPECT_EQ(always->rect.Get(), rect);
}

// The scale works about the rect's own position, so the nearer parent edge sets the limit. The
// parent reaches 100 units to each side: a centred rect 300 wide needs 100 / 150 = 2/3, but moved
// right by 50 it has only 50 units left for its half width of 150, hence 1/3. A rect that already
// fits keeps scale 1 and is not enlarged.
TEST_F(LayoutHelpersTest, ScaleDownToFitInParentShrinksOnlyWhatSticksOut)
{
    struct Case {
        Vector2 size, position;
        float scale;
    };
    const Case cases[] = {{{300, 100}, {0, 0}, 2.0f / 3.0f},
                          {{300, 100}, {50, 0}, 1.0f / 3.0f},
                          {{100, 100}, {0, 0}, 1.0f},
                          {{0, 100}, {0, 0}, 1.0f}}; // no width: only the height limits
    UI::RectTransform* parent = Rect("parent", root(), {200, 400});
    for (const Case& c : cases) {
        UI::RectTransform* rect = Rect("rect", parent->transform(), c.size);
        rect->SetAnchoredPosition(c.position);
        rect->gameObject()->SetActive(false);
        rect->gameObject()->AddComponent<HUI::ScaleDownToFitInParent>();
        // No Step() follows, so the scale must already be set when activation returns.
        rect->gameObject()->SetActive(true);
        EXPECT_NEAR(rect->transform()->localScale().x, c.scale, 1e-5f) << c.size << c.position;
        // The scale is uniform across the axes, z included, so the comparison can be exact.
        EXPECT_EQ(rect->transform()->localScale().x, rect->transform()->localScale().z);
    }
}

// The helper takes size, anchors and position from one of two template rects: the horizontal one
// when the width is at least the height, the vertical one otherwise. A missing template leaves the
// rect as it is.
TEST_F(LayoutHelpersTest, OrientationFromRectCopiesThePlacementForTheScreensShape)
{
    UI::RectTransform* tall = Rect("tall", root(), {100, 300});
    tall->SetAnchoredPosition(Vector2(0, 50));
    UI::RectTransform* wide = Rect("wide", root(), {300, 100});
    wide->SetAnchors(Vector2(0, 0), Vector2(0, 0));
    wide->SetAnchoredPosition(Vector2(200, 80));
    UI::RectTransform* own = Rect("own", root(), {10, 10});
    own->gameObject()->SetActive(false);
    auto* follow = own->gameObject()->AddComponent<HUI::OrientationFromRect>();
    follow->vertical = Ref<UI::RectTransform>(tall);
    own->gameObject()->SetActive(true); // 800 x 600: landscape, but nothing given for it yet
    EXPECT_EQ(own->sizeDelta(), Vector2(10, 10));

    follow->horizontal = Ref<UI::RectTransform>(wide);
    Screen::SetSizeWithoutWindow(600, 600); // square counts with landscape
    Step();
    EXPECT_EQ(own->sizeDelta(), Vector2(300, 100));
    // The wide template hangs from the bottom-left corner, so its position (200, 80) gives the
    // same place only if the anchors are copied as well.
    EXPECT_EQ(own->anchorMin(), Vector2(0, 0));
    EXPECT_NEAR(Vector3::Distance(own->position(), wide->position()), 0.0f, 1e-3f);
    Screen::SetSizeWithoutWindow(600, 800);
    Step();
    EXPECT_EQ(own->sizeDelta(), Vector2(100, 300));
    EXPECT_EQ(own->anchoredPosition(), Vector2(0, 50));
}

TEST_F(LayoutHelpersTest, DisablableLayoutElementClosesTheGapAndReusesItsEntry)
{
    GameObject* list = UI::DefaultControls::CreateUIObject("list", root(), {100, 300});
    auto* group = list->AddComponent<UI::VerticalLayoutGroup>();
    // Without this the 200 spare units of the list would be shared out between the children, and
    // the positions checked below would not hold.
    group->childForceExpandHeight = false;
    UI::RectTransform* first = Rect("first", list->transform(), {100, 50});
    UI::RectTransform* second = Rect("second", list->transform(), {100, 50});
    GameObject* content = GameObject::Create("content", first->transform());
    auto* element = first->gameObject()->AddComponent<HUI::DisablableLayoutElement>();
    element->shownParent = Ref<GameObject>(content);
    // The layout entry is made on the first hide, not when the component is added.
    EXPECT_EQ(first->gameObject()->GetComponent<UI::LayoutElement>(), nullptr);

    element->SetShown(false);
    UI::LayoutElement* entry = first->gameObject()->GetComponent<UI::LayoutElement>();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(element->layoutElement.Get(), entry);
    EXPECT_TRUE(entry->ignoreLayout);
    EXPECT_FALSE(content->activeSelf());
    // Only the content is switched off. The object that carries the component stays active and
    // leaves the layout through ignoreLayout instead.
    EXPECT_TRUE(first->gameObject()->activeSelf());
    Step();
    EXPECT_EQ(second->anchoredPosition().y, -25.0f); // moved up into the gap

    element->SetShown(true);
    // Showing again must reuse the entry made by the hide; a second one could still tell the group
    // to ignore this child.
    EXPECT_EQ(first->gameObject()->GetComponents<UI::LayoutElement>().size(), 1u);
    EXPECT_FALSE(entry->ignoreLayout);
    Step();
    // Back below the first child: 50 units for that one plus half of its own 50 puts the centre at
    // -75. While the first was hidden, only the half height of 25 remained.
    EXPECT_EQ(second->anchoredPosition().y, -75.0f);
}

// The order of the passes matters here: the inner group can place its item correctly only after
// the outer group has stretched it from 10 to 200 units.
TEST_F(LayoutHelpersTest, NestedLayoutsUpdaterSettlesInnerGroupsAtOnce)
{
    GameObject* outer = UI::DefaultControls::CreateUIObject("outer", root(), {200, 200});
    outer->SetActive(false);
    auto* outerGroup = outer->AddComponent<UI::VerticalLayoutGroup>();
    outerGroup->childControlHeight = true;
    outerGroup->childForceExpandHeight = true;
    GameObject* inner = UI::DefaultControls::CreateUIObject("inner", outer->transform(), {200, 10});
    auto* innerGroup = inner->AddComponent<UI::VerticalLayoutGroup>();
    innerGroup->childForceExpandHeight = false;
    innerGroup->childAlignment = UI::TextAnchor::LowerLeft;
    UI::RectTransform* item = Rect("item", inner->transform(), {20, 20});
    // Added last and while inactive, so both groups and the item are in place when it starts.
    outer->AddComponent<HUI::NestedLayoutsUpdater>();
    outer->SetActive(true); // no frame has run: the updater laid both groups out
    EXPECT_EQ(UI::RectTransform::Of(inner)->rect().height, 200.0f);
    // The inner rect's bottom edge is at -100 from its centre, and half of the item's height of 20
    // brings the item's centre to -90.
    EXPECT_EQ(item->transform()->localPosition().y, -90.0f); // at the bottom of the 200-tall inner group
}
