/*
 * Exercises the watch-ad button, the two-amount earning view and the look of the mock rewarded ad
 * on a 1280 x 720 screen. Views are built by hand under the fixture's root, then frames are
 * stepped so that they pick up the availability offered by the ad service. A press travels from
 * the view to the service, which opens a mock dialog after a short delay; the test ends the dialog
 * itself and reads what came back through the callbacks. The last test compares pixels of drawn
 * frames instead.
 */
#include "AdsFixture.h"

#include "HalvornTools/services/Ads/WatchAdButtonView.h"
#include "HalvornTools/services/Ads/X1X3EarningView.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace HalvornTools::Ads;
using HalvornTools::BuildModeType;
namespace EUI = Engine::UI;

using Tests::TestAds;

namespace {

class AdViewsTest : public Tests::AdsFixture {
protected:
    WatchAdButtonView* MakeButton(bool withParts)
    {
        Engine::GameObject* object = EUI::DefaultControls::CreateUIObject("WatchAd", root());
        auto* view = object->AddComponent<WatchAdButtonView>();
        // Without parts the view keeps its button and both parents unset. The first test steps
        // frames with such a bare view in the scene and expects no exception in the log.
        if (withParts) {
            view->button = EUI::DefaultControls::CreateButton("Button", object->transform(), "Watch");
            view->availableParent = EUI::DefaultControls::CreateUIObject("On", object->transform());
            view->notAvailableParent = EUI::DefaultControls::CreateUIObject("Off", object->transform());
            view->Awake(); // parts set after creation, as a template does before its hooks
        }
        return view;
    }
};

TEST_F(AdViewsTest, TheWatchButtonFollowsAvailabilityAndReportsEachShow)
{
    TestAds& ads = CreateService();
    WatchAdButtonView* view = MakeButton(true);
    WatchAdButtonView* bare = MakeButton(false);
    int presses = 0, watched = 0;
    std::vector<bool> results;
    view->SubscribeWatchAdPressed([&] { ++presses; });
    view->SubscribeAdWatched([&] { ++watched; });
    view->SubscribeAdWatched([&](bool r) { results.push_back(r); });

    Step(0.1f);
    // Only 0.1 s has passed since the service was created, which is still inside its start delay,
    // so the view must show the unavailable state.
    EXPECT_FALSE(view->button->interactable());
    EXPECT_FALSE(view->availableParent->activeSelf());
    EXPECT_TRUE(view->notAvailableParent->activeSelf());
    // A press without an ad tells the press and shows nothing.
    view->OnWatchPressed();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(MessageShown());

    // Together with the 0.1 s above this passes the 0.5 s start delay, and the view switches over
    // by itself.
    Wait(0.6f);
    EXPECT_TRUE(view->button->interactable());
    EXPECT_TRUE(view->availableParent->activeSelf());
    EXPECT_FALSE(view->notAvailableParent->activeSelf());
    Click(CentreOf(view->button.Get()));
    EXPECT_EQ(presses, 2);
    int late = 0;
    view->SubscribeAdWatched([&](bool) { ++late; }); // after the press: not told of this show
    // The dialog appears after the simulated network delay, so it does not exist directly after
    // the click.
    Wait(0.6f);
    ASSERT_NE(RewardedDialog(), nullptr);
    RewardedDialog()->OnFailInstantlyPressed();
    // The subscriber taking a bool hears failures too; the one without arguments hears successes
    // alone, so watched stays 0.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(late, 0);

    // An interstitial button counts a completed interstitial as watched, also when none shows.
    UseBuildMode(BuildModeType::Test);
    view->type = AdType::Interstitial;
    // The view needs a frame to refresh its button for the changed type and build mode.
    Step();
    EXPECT_TRUE(view->button->interactable());
    view->OnWatchPressed();
    EXPECT_EQ(watched, 1);
    // The late subscriber was in place before this press, so this show does reach it.
    EXPECT_EQ(late, 1);
    EXPECT_EQ(ads.rewarded().omit(), true);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
    (void)bare;
}

TEST_F(AdViewsTest, ButtonsWithoutAServiceAreUnavailable)
{
    // No service is created here: the view has to report unavailable instead of failing on the
    // absent instance.
    WatchAdButtonView* view = MakeButton(true);
    Step(0.1f);
    EXPECT_FALSE(view->available());
    EXPECT_FALSE(view->button->interactable());
}

TEST_F(AdViewsTest, TheEarningViewShowsBothAmountsAndReportsTheClaim)
{
    CreateService();
    Engine::GameObject* object = EUI::DefaultControls::CreateUIObject("Earning", root());
    auto* earning = object->AddComponent<X1X3EarningView>();
    earning->x1Amount = EUI::DefaultControls::CreateText("X1", object->transform(), "", 24, Engine::Color::white);
    earning->x3Amount = EUI::DefaultControls::CreateText("X3", object->transform(), "", 24, Engine::Color::white);
    earning->x1Button = EUI::DefaultControls::CreateButton("Take", object->transform(), "Take");
    // Moved down by 200 so that its centre, where the click goes, is clear of the objects left at
    // their created position.
    EUI::RectTransform::Of(earning->x1Button->gameObject())->SetAnchoredPosition(Engine::Vector2(0, -200));
    Engine::GameObject* x3 = EUI::DefaultControls::CreateUIObject("X3Button", object->transform());
    earning->x3Button = x3->AddComponent<WatchAdButtonView>();
    // Run by hand because the texts and buttons were assigned after AddComponent.
    earning->Awake();

    std::vector<double> multipliers;
    std::vector<bool> multiplied;
    // With a multiplier of 3 the second text shows 150 * 3 = 450. Both callbacks report the same
    // claim, one as a factor and one as a flag.
    earning->Show(150, [&](double m) { multipliers.push_back(m); }, [&](bool m) { multiplied.push_back(m); }, 3);
    EXPECT_EQ(earning->x1Amount->text, "$150");
    EXPECT_EQ(earning->x3Amount->text, "$450");
    Click(CentreOf(earning->x1Button.Get()));
    // The plain claim needs no ad: it reports factor 1 and false straight after the click.
    EXPECT_EQ(multipliers, std::vector<double>{1});
    EXPECT_EQ(multiplied, std::vector<bool>{false});

    // The multiplied claim needs a rewarded result.
    Wait(0.6f);
    earning->x3Button->OnWatchPressed();
    Wait(0.6f);
    RewardedDialog()->OnFailInstantlyPressed();
    // A failed ad claims nothing, so the list still holds just the entry of the plain claim.
    EXPECT_EQ(multipliers.size(), 1u);
    // The start delay runs again after an ad ends, so the next press has to wait for it.
    Wait(0.6f);
    earning->x3Button->OnWatchPressed();
    Wait(0.6f);
    RewardedDialog()->OnCompleteInstantlyPressed();
    EXPECT_EQ(multipliers, (std::vector<double>{1, 3}));
    EXPECT_EQ(multiplied, (std::vector<bool>{false, true}));

    earning->dollarSign = false;
    // An empty callback is accepted. Thousands are shortened: 12000 gives "12K" and 12000 * 3 =
    // 36000 gives "36K".
    earning->Show(12000, std::function<void(bool)>(), 3);
    EXPECT_EQ(earning->x1Amount->text, "12K");
    EXPECT_EQ(earning->x3Amount->text, "36K");
}

TEST_F(AdViewsTest, TheMockRewardedAdCoversTheScreen)
{
    OpenWindow();
    // A stand-in for the world: a green field with an orange block in the middle.
    EUI::DefaultControls::CreateImage("Block", root(), Engine::Vector2(200, 200), Engine::Color(1, 0.5f, 0, 1));
    const Engine::Color field(0.2f, 0.6f, 0.3f, 1);
    const Engine::Image before = DrawFrame(field);
    RewardedNativeWindow* dialog = RewardedNativeWindow::Show([](bool) {});
    // Three seconds take in the simulated opening and leave the 30 s countdown far from its end,
    // so the close button must still be hidden.
    Wait(3);
    const Engine::Image frame = DrawFrame(field);
    const auto path = temp / "mock_rewarded.png";
    ASSERT_TRUE(Engine::PngWriter::Write(frame, path.string()));
    // Set this variable to an existing folder to keep the picture for viewing; an earlier copy
    // there is replaced.
    if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "mock_rewarded.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // Red tells the two apart at the centre: the block has 255, the field 0.2 * 255 = 51.
    EXPECT_EQ(Pixel(before, 640, 360)[0], 255); // the block showed before
    // The backdrop covers the field: the corners turn almost black.
    const auto corner = Pixel(frame, 20, 20);
    // The bare field would have a green value of 0.6 * 255 = 153 here.
    EXPECT_LT(corner[1], 30);
    // The blue card (880 x 440 at 1:1) lies over the centre, the white countdown inside it.
    const auto card = Pixel(frame, 640 - 400, 360 + 150);
    // The card spans x 200 to 1080 and y 140 to 580 around the centre, so the sampled point (240,
    // 510) lies inside it, away from the countdown.
    EXPECT_GT(card[2], 100);
    EXPECT_LT(card[0], 80);
    int white = 0;
    for (int y = 360 - 40; y < 360 + 60; ++y)
        for (int x = 640 - 150; x < 640 + 150; ++x) {
            const auto p = Pixel(frame, x, y);
            // The comparison adds 1 for a pixel whose three channels all exceed 220. The area
            // holds 300 x 100 pixels, and more than 200 bright ones count as visible text.
            white += p[0] > 220 && p[1] > 220 && p[2] > 220;
        }
    EXPECT_GT(white, 200);
    // The debug buttons along the bottom; no close button in the top-right corner yet.
    EXPECT_FALSE(dialog->closeParent->activeSelf());
    // A y of 62 is near the bottom edge, as pixel rows are counted upwards.
    EXPECT_GT(Pixel(frame, 640 - 200, 62)[0], 200);
}

} // namespace
