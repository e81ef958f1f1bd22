/*
 * Builds layout groups with children of known sizes, has them laid out and compares the resulting
 * rects with sums worked out by hand. Most checks force a rebuild, one relies on an ordinary
 * frame, and the last asks a nested group for its preferred size without laying it out. Rects are
 * in the parent's space, whose origin is the middle of the lists used here and whose y grows
 * upwards.
 */
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Text.h"
#include "UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

class LayoutTest : public Tests::UIFixture {
protected:
    RectTransform* Item(Transform* parent, Vector2 size)
    {
        return RectTransform::Of(DefaultControls::CreateUIObject("item", parent, size));
    }
    static Rect Local(RectTransform* rect)
    {
        // The item's rect in its parent's space.
        const Vector3 p = rect->transform()->localPosition();
        // rect() counts from the item's own pivot, so the local position is added to reach the
        // parent's space. Scale and rotation are not taken into account.
        const Rect r = rect->rect();
        return Rect(p.x + r.x, p.y + r.y, r.width, r.height);
    }
};

} // namespace

TEST_F(LayoutTest, VerticalGroupStacksChildrenAndSkipsIgnoredOnes)
{
    GameObject* list = DefaultControls::CreateUIObject("list", root(), Vector2(200, 300));
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = RectOffset{10, 10, 5, 5};
    group->spacing = 4;
    group->childControlWidth = true;
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    RectTransform* a = Item(list->transform(), {50, 20});
    RectTransform* b = Item(list->transform(), {50, 30});
    RectTransform* c = Item(list->transform(), {50, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(list));
    // The list's rect runs from -150 (bottom) to 150 (top), x -100 .. 100.
    EXPECT_EQ(Local(a), Rect(-90, 125, 180, 20));
    EXPECT_EQ(Local(b), Rect(-90, 91, 180, 30));
    EXPECT_EQ(Local(c), Rect(-90, 47, 180, 40));

    b->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(list));
    // Without "b" its height and one spacing go: 125 - 4 - 40 = 81. With "a" inactive as well, "c"
    // moves to the top: 145 - 40 = 105.
    EXPECT_EQ(Local(c), Rect(-90, 81, 180, 40));
    a->gameObject()->SetActive(false);
    Step(); // the frame's own layout pass
    EXPECT_EQ(Local(c), Rect(-90, 105, 180, 40));
}

TEST_F(LayoutTest, ControlledSizesShareTheSpaceByPreferredAndFlexibleSizes)
{
    GameObject* row = DefaultControls::CreateUIObject("row", root(), Vector2(300, 50));
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    // Zero-sized, so the widths can come from the layout elements alone.
    RectTransform* fixed = Item(row->transform(), {0, 0});
    auto* fixedElement = fixed->gameObject()->AddComponent<LayoutElement>();
    fixedElement->preferredWidth = 100;
    RectTransform* flexible = Item(row->transform(), {0, 0});
    auto* flexibleElement = flexible->gameObject()->AddComponent<LayoutElement>();
    flexibleElement->preferredWidth = 50;
    flexibleElement->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform::Of(row));
    EXPECT_EQ(Local(fixed), Rect(-150, -25, 100, 50));
    // The preferred widths take 100 + 50 of 300. The 150 left over goes to the one flexible child,
    // which becomes 200 wide and starts where the fixed one ends, at -50.
    EXPECT_EQ(Local(flexible), Rect(-50, -25, 200, 50));

    // A nested group reports its children's sizes upwards.
    GameObject* column = DefaultControls::CreateUIObject("column", root(), Vector2(10, 10));
    auto* outer = column->AddComponent<VerticalLayoutGroup>();
    outer->childControlHeight = true;
    outer->childControlWidth = true;
    outer->childForceExpandHeight = false;
    outer->spacing = 10;
    GameObject* inner = DefaultControls::CreateUIObject("inner", column->transform());
    auto* innerGroup = inner->AddComponent<VerticalLayoutGroup>();
    innerGroup->childForceExpandHeight = false;
    Item(inner->transform(), {20, 30});
    Item(inner->transform(), {20, 45});
    Text* label = DefaultControls::CreateText("label", column->transform(), "Hi", 20, Color::white);
    // Axis 1 is the height: the inner group reports 30 + 45 = 75, then come the spacing of 10 and
    // the label.
    EXPECT_EQ(outer->GetPreferredSize(1), 75 + 10 + label->preferredHeight());
    EXPECT_GT(label->preferredHeight(), 20.0f);
}
