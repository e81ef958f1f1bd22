/*
 * Operates the ads debug page as a user would, by clicking its buttons, and checks both the page
 * and the service or SDK behind it. Page builds the view from its template, and Press clicks a
 * child found by path. One test runs without an adapter and switches between the omit and mock
 * sources; the other adds an adapter and uses its section.
 */
#include "MaxSDKFixture.h"

#include "HalvornTools/services/Ads/AdsDebugView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>

using namespace HalvornTools::Ads;
using HalvornTools::GameTime;
using Tests::TestAds;

namespace {

class AdsDebugViewTest : public Tests::MaxSDKFixture {
protected:
    AdsDebugView* Page()
    {
        // Has to come first, since Instantiate finds the template by its registered name.
        AdsDebugView::RegisterTemplate();
        return Engine::Templates::Instantiate(AdsDebugView::kTemplateName, root())->GetComponent<AdsDebugView>();
    }
    // The path is relative to the page. A real click at the centre is used, so a greyed button
    // ignores it as it would for a user.
    void Press(AdsDebugView* page, const std::string& path) { Click(CentreOf(page->transform()->Find(path))); }
};

TEST_F(AdsDebugViewTest, ThePageSwitchesTheSourceAndCountsTheAdsItShows)
{
    TestAds& ads = CreateService();
    AdsDebugView* page = Page();
    EXPECT_EQ(page->whereToShow().tab, "Ads");
    EXPECT_EQ(page->whereToShow().module, "ADS");
    Step(0.1f);
    EXPECT_FALSE(page->maxSDKParent->activeSelf()); // no adapter in this scene
    EXPECT_FALSE(page->gmaSDKParent->activeSelf());
    EXPECT_FALSE(page->mockedAds->interactable());
    EXPECT_TRUE(page->omitAds->interactable());
    EXPECT_EQ(page->internet->text, "ReachableViaLocalAreaNetwork");

    Press(page, "SourceType/Omit");
    EXPECT_EQ(ads.GetSourceType(), AdSourceType::omitShowingAndSuccess);
    EXPECT_FALSE(page->omitAds->interactable());
    Press(page, "SourceType/Omit"); // greyed out: nothing
    Press(page, "Rewarded/ShowRewarded");
    Press(page, "Interstitial/ShowInterstitial");
    Step();
    // The omit source reports success without opening a dialog, so one frame is enough for both
    // counters.
    EXPECT_EQ(page->rewardedSuccesses->text, "1");
    EXPECT_EQ(page->interstitialSuccesses->text, "1");
    EXPECT_FALSE(GameTime::paused());

    // Back to the mock: its "no ads" switch turns both availabilities off.
    Press(page, "SourceType/Mocked");
    // The mock offers an ad again once the delay after the last one has passed.
    Wait(0.6f);
    EXPECT_TRUE(page->rewardedAvailable->isOn());
    Press(page, "Mock/MockedUnavailable");
    EXPECT_TRUE(AdsSettings::instance().mockedAdsSimulateNoAds);
    Step();
    EXPECT_FALSE(page->rewardedAvailable->isOn());
    EXPECT_FALSE(page->interstitialAvailable->isOn());
    Press(page, "Rewarded/ShowRewarded");
    Step();
    // A show refused because no ad is available counts as a failure on the page.
    EXPECT_EQ(page->rewardedFails->text, "1");
}

TEST_F(AdsDebugViewTest, TheAdapterSectionOpensTheMediationDebuggerAndLoads)
{
    CreateService();
    CreateAdapter();
    Step(1.0f / 60, 4);
    AdsDebugView* page = Page();
    Step();
    EXPECT_TRUE(page->maxSDKParent->activeSelf());
    // Loads may already have been requested before the press, so the check compares with the count
    // taken here.
    const int loads = sdk().loadRequests(kRewarded);
    Press(page, "MaxSDK/LoadAd");
    EXPECT_EQ(sdk().loadRequests(kRewarded), loads + 1);
    Press(page, "MaxSDK/Debugger");
    EXPECT_NE(Engine::GameObject::Find("MediationDebugger"), nullptr);
}

} // namespace
