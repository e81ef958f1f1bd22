#include "HalvornTools/interface/SafeRect.h"
#include "HalvornTools/interface/ScreenSettings.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
namespace HUI = HalvornTools::UI;

namespace {

// The phone of the safe-area example: 1125 x 2436 px, safe from y 102 to y 2392, on a canvas
// 1218 units tall (scaled by a half).
class SafeAreaTest : public Tests::UIFixture {
protected:
    SafeAreaTest() : UIFixture(1125, 2436)
    {
        canvas->referenceResolution = Vector2(562.5f, 1218);
        canvas->matchWidthOrHeight = 1.0f;
        canvas->UpdatePlacement();
        Screen::SetSafeArea(Rect(0, 102, 1125, 2290));
        HUI::ScreenSettings::SetDeviceModel(std::string("Pixel 7"));
    }
    ~SafeAreaTest() override { HUI::ScreenSettings::SetDeviceModel(std::nullopt); }

    template <typename T>
    T* Add(Transform* parent)
    {
        return UI::DefaultControls::CreateUIObject(typeid(T).name(), parent)->AddComponent<T>();
    }
    static Vector2 OffMin(const Component* c) { return UI::RectTransform::Of(c->gameObject())->offsetMin(); }
    static Vector2 OffMax(const Component* c) { return UI::RectTransform::Of(c->gameObject())->offsetMax(); }
};

} // namespace

TEST_F(SafeAreaTest, MarginsComeFromTheSafeAreaOrTheDeviceTable)
{
    HUI::ScreenMargins m = HUI::ScreenSettings::margins();
    EXPECT_EQ(m.topMargin, 44);
    EXPECT_EQ(m.bottomMargin, 102);
    EXPECT_EQ(m.leftMargin, 0);
    EXPECT_EQ(m.rightMargin, 0);

    HUI::ScreenSettings::SetDeviceModel(std::string("HUAWEI EML-L29"));
    EXPECT_EQ(HUI::ScreenSettings::notchHeight(), 100);
    Screen::SetSafeArea(std::nullopt);
    EXPECT_EQ(HUI::ScreenSettings::notchHeight(), 100); // whatever the safe area says
    HUI::ScreenSettings::SetDeviceModel(std::string("iPhone12,8"));
    EXPECT_EQ(HUI::ScreenSettings::notchHeight(), 90);
    EXPECT_EQ(HUI::ScreenSettings::hardcodedNotchSize().size(), 10u);

    // A desktop window: the safe area is the whole window, so no margins at all.
    HUI::ScreenSettings::SetDeviceModel(std::nullopt);
    m = HUI::ScreenSettings::margins();
    EXPECT_EQ(m.topMargin + m.bottomMargin + m.leftMargin + m.rightMargin, 0);
}

TEST_F(SafeAreaTest, SafeRectInsetsTheNotchSideForEachOrientation)
{
    auto* safe = Add<HUI::SafeRect>(root());
    EXPECT_EQ(safe->canvasRect.Get(), canvas->rectTransform());
    EXPECT_FLOAT_EQ(safe->shownCanvasHeight, 1218.0f);
    EXPECT_EQ(OffMin(safe), Vector2(0, 0));
    EXPECT_EQ(OffMax(safe), Vector2(0, -22)); // 44 px at half scale

    struct Case {
        ScreenOrientation orientation;
        Vector2 min, max;
    };
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, {22, 0}, {0, 0}},
        {ScreenOrientation::Portrait, {0, 0}, {0, -22}}, // back from the left edge to the top one
        {ScreenOrientation::LandscapeRight, {0, 0}, {-22, 0}},
        {ScreenOrientation::PortraitUpsideDown, {0, 22}, {0, 0}}, // the bottom edge, inwards
        {ScreenOrientation::AutoRotation, {0, 22}, {0, 0}},       // any other value: left as it was
    };
    for (const Case& c : cases) {
        Screen::SetOrientation(c.orientation);
        Step();
        EXPECT_EQ(OffMin(safe), c.min) << static_cast<int>(c.orientation);
        EXPECT_EQ(OffMax(safe), c.max) << static_cast<int>(c.orientation);
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
    Step();

    // No notch at all, but a fixed extra of 20 px: still inset, in canvas units.
    Screen::SetSafeArea(std::nullopt);
    auto* extra = Add<HUI::SafeRect>(root());
    extra->notchHeightCoef = 0.0f;
    extra->additionalNotchHeight = 20.0f;
    Step();
    EXPECT_EQ(OffMax(extra), Vector2(0, -10));
    EXPECT_EQ(OffMax(safe), Vector2(0, 0));

    Screen::SetSizeWithoutWindow(1125, 0); // no height: no inset rather than an infinite one
    Step();
    EXPECT_EQ(OffMax(extra), Vector2(0, 0));
}

TEST_F(SafeAreaTest, NotchStripAndTopShiftFollowTheNotch)
{
    auto* strip = Add<HUI::NotchRect>(root());
    auto* shifted = Add<HUI::TopShiftForNotch>(root());
    Step();
    EXPECT_EQ(OffMin(strip), Vector2(0, -22));
    EXPECT_EQ(OffMax(strip), Vector2(0, 0));
    EXPECT_EQ(UI::RectTransform::Of(strip->gameObject())->rect().height, 22.0f);
    EXPECT_EQ(OffMin(shifted), Vector2(0, 0));
    EXPECT_EQ(OffMax(shifted), Vector2(0, -22));

    Screen::SetSafeArea(std::nullopt); // no notch: the shift goes, the rect covers its parent again
    Step();
    EXPECT_EQ(OffMax(shifted), Vector2(0, 0));
    EXPECT_EQ(UI::RectTransform::Of(strip->gameObject())->rect().height, 0.0f);

    logs.Clear();
    Add<HUI::NotchRect>(UI::DefaultControls::CreateUIObject("no canvas", root())->transform());
    EXPECT_EQ(logs.CountContaining(LogType::Exception, "needs a canvas on its parent"), 1);
}
