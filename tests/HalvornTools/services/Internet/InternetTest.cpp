/*
 * Tests two views around the simulated internet delay: a debug item whose input field edits the
 * setting, and a spinner that turns and fills. The first test types values into the field and
 * reads HLVSettings, then uses the resulting zero delay to show that rewarded ads are ready
 * without waiting. The second steps frames of one second under a paused game and compares fill and
 * angle.
 */
#include "../Ads/AdsFixture.h"

#include "HalvornTools/services/Internet/InternetDebugView.h"
#include "HalvornTools/services/Internet/InternetProgressView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"

#include <gtest/gtest.h>

using namespace HalvornTools;
namespace EUI = Engine::UI;

using Tests::TestAds;

namespace {

class InternetTest : public Tests::AdsFixture {};

TEST_F(InternetTest, TheDebugItemEditsTheSimulatedDelay)
{
    Internet::InternetDebugView::RegisterTemplate();
    auto* page = Engine::Templates::Instantiate(Internet::InternetDebugView::kTemplateName, root())
                     ->GetComponent<Internet::InternetDebugView>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->whereToShow().tab, "common");
    EXPECT_EQ(page->whereToShow().module, "internet");
    EXPECT_EQ(page->input->text(), "0.5");
    struct Case {
        const char* text;
        float delay;
    } cases[] = {{"1.5", 1.5f}, {"abc", 1.5f}, {" 2 ", 2}, {"NaN", 2}, {"", 2}, {"0", 0}};
    // The rows build on each other: rejected text leaves the last good value, so "abc" keeps 1.5,
    // while "NaN" and the empty text keep the 2 set before them. "0" must stay last, because the
    // ads below rely on a delay of zero.
    for (const Case& c : cases) {
        page->input->SetText(c.text);
        EXPECT_FLOAT_EQ(HLVSettings::instance().simulatedInternetDelay, c.delay) << c.text;
    }

    // With no delay, ads are there at once after start and after each ad, and open at once.
    TestAds& ads = CreateService();
    EXPECT_TRUE(ads.rewarded().available());
    Tests::Outcome outcome;
    ads.rewarded().Show(outcome.Callback());
    Step();
    ASSERT_NE(RewardedDialog(), nullptr);
    // Completing the ad uses the first one up, so the next check is about its replacement being
    // ready with no frame in between.
    RewardedDialog()->OnCompleteInstantlyPressed();
    EXPECT_TRUE(ads.rewarded().available());

    // Shown again, the item reads the current value.
    page->gameObject()->SetActive(false);
    HLVSettings::instance().simulatedInternetDelay = 0.25f;
    page->gameObject()->SetActive(true);
    EXPECT_EQ(page->input->text(), "0.25");
}

TEST_F(InternetTest, TheSpinnerTurnsAndFillsOnRealTimeWhilePaused)
{
    EUI::Image* pic = EUI::DefaultControls::CreateImage("Spinner", root(), Engine::Vector2(50, 50), Engine::Color::white);
    // Starting at 0.9 makes the first second cross the full circle, so the wrap is tested as well
    // as the growth.
    pic->fillAmount = 0.9f;
    auto* spinner = pic->gameObject()->AddComponent<Internet::InternetProgressView>();
    spinner->pic = pic;
    spinner->speed1 = 90;
    spinner->speed2 = 72; // a fifth of the circle per second
    // Paused before the first step, so any movement seen below cannot come from game time.
    GameTime::Pause();
    Step(1.0f);
    EXPECT_NEAR(pic->fillAmount, 0.1f, 1e-4f); // 0.9 + 0.2 wraps
    EXPECT_NEAR(pic->transform()->localEulerAngles().z, 90, 0.01f);
    Step(1.0f);
    EXPECT_NEAR(pic->fillAmount, 0.3f, 1e-4f);
    EXPECT_NEAR(pic->transform()->localEulerAngles().z, 180, 0.01f);
}

} // namespace
