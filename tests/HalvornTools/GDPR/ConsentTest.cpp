/*
 * Follows a player's consent choice from the window through the stored preference to the ad SDK,
 * including across app restarts. A root component runs the check every frame, and the tests step
 * frames until the SDK has answered and the window appears. They then press its buttons and
 * compare what was stored with what the SDK was told. State that outlives a test is cleared on
 * both sides of it. The last test also draws the window and samples its pixels.
 */
#include "../services/Ads/MaxSDKFixture.h"

#include "HalvornTools/GDPR/GDPRManager.h"
#include "HalvornTools/GDPR/GDPRWindow.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/sdl/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace HalvornTools::GDPR;
using HalvornTools::Ads::ConscentAppliementOption;
using HalvornTools::Ads::MaxSDKSettings;

namespace {

// Calls the check every frame, as the game's root does.
class EveryFrame : public Engine::Behaviour {
public:
    // Safe to repeat each frame only because the check itself remembers the run; the tests rely on
    // this to see no second window.
    void Update() override { GDPRWindow::ShowIfNeeded(); }
};

class ConsentTest : public Tests::MaxSDKFixture {
protected:
    ConsentTest()
    {
        GDPRWindow::ForgetRun();
        GDPRSettings::ResetInstance();
        MaxSDKSettings::instance().conscentInDevBuild = ConscentAppliementOption::Applied;
    }
    ~ConsentTest() override
    {
        GDPRWindow::ForgetRun();
        GDPRSettings::ResetInstance();
        // Drops the opener a test may have set; it refers to a local vector that is gone by now.
        Engine::Application::SetUrlOpener(nullptr);
    }

    void StartScene()
    {
        // Creates the ad source the check depends on. The test that needs none adds the root
        // object itself.
        CreateAdapter();
        Engine::GameObject::Create("Root")->AddComponent<EveryFrame>();
    }
    // A new run of the app: a fresh engine, SDK and window root, the stored preferences kept.
    void Restart(int sdkInitFrames = 1)
    {
        // Everything built on the old runtime has to be made again after this, which is why the
        // canvas, the event system and the windows root are recreated before the scene starts.
        RestartRuntime();
        Sdk::MaxSdk::Instance().Reset();
        Sdk::MaxSdk::Instance().initFrames = sdkInitFrames;
        GDPRWindow::ForgetRun();
        HalvornTools::Ads::AdsManager<>::ForgetAdsSourceSDK();
        canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas", Engine::Vector2(1280, 720));
        events = Engine::UI::DefaultControls::EnsureEventSystem();
        Engine::UI::DefaultControls::CreateUIObject("Windows", root())->AddComponent<HalvornTools::UI::Windows>();
        StartScene();
    }
    // Before the window is first opened there may be no instance, so that is tested first.
    static bool WindowShown() { return GDPRWindow::instance() && GDPRWindow::instance()->shown(); }
    // The fallback text tells a missing entry apart from any stored state.
    static std::string Stored() { return Engine::PlayerPrefs::GetString(GDPRManager::prefsKey, "(none)"); }
    GDPRWindow* Window() const { return GDPRWindow::instance(); }
    // The window must exist, since its transform is used without a check. The button is looked up
    // by its path and clicked at its centre.
    void Press(const std::string& button) { Click(CentreOf(Window()->transform()->Find("Window/" + button))); }
};

TEST_F(ConsentTest, TheWindowAsksOnceConsentIsRequiredAndAcceptingIsStoredAndPassedOn)
{
    StartScene();
    Step();
    EXPECT_FALSE(WindowShown()); // the SDK has not answered yet
    Step(1.0f / 60, 3);
    ASSERT_TRUE(WindowShown());
    Step(1.0f / 60, 3);
    // The check ran for three more frames with the window open and added no second one.
    EXPECT_EQ(Engine::Object::FindObjectsOfType<GDPRWindow>().size(), 1u);
    EXPECT_EQ(GDPRManager::state(), GDPRState::NotSet);
    EXPECT_FALSE(sdk().consentSet());

    Press("Accept");
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Stored(), "Accepted");
    EXPECT_TRUE(sdk().consentSet());
    EXPECT_TRUE(sdk().HasUserConsent());
    Step(1.0f / 60, 3);
    EXPECT_FALSE(WindowShown());

    // Setting the stored state again passes nothing on.
    sdk().SetHasUserConsent(false);
    // The SDK's flag was set to false by hand just before. If this call passed the state on again,
    // the flag would turn true.
    GDPRManager::SetState(GDPRState::Accepted);
    EXPECT_FALSE(sdk().HasUserConsent());

    // The next run does not ask, and the stored choice reaches the new SDK before any ad loads.
    Restart(3);
    // The SDK now takes three frames to start, so after one step the consent has arrived while no
    // ad has been requested.
    Step();
    EXPECT_TRUE(sdk().consentSet());
    EXPECT_TRUE(sdk().HasUserConsent());
    EXPECT_EQ(sdk().loadRequests(kRewarded), 0);
    Step(1.0f / 60, 5);
    EXPECT_FALSE(WindowShown());
}

TEST_F(ConsentTest, DecliningIsStoredAndClosingWithoutAChoiceAsksAgainNextRun)
{
    StartScene();
    Step(1.0f / 60, 4);
    ASSERT_TRUE(WindowShown());
    Press("Close");
    EXPECT_FALSE(WindowShown());
    // Closing writes no entry and tells the SDK nothing, so the question is still open for the
    // next run.
    EXPECT_EQ(Stored(), "(none)");
    EXPECT_FALSE(sdk().consentSet());
    Step(1.0f / 60, 5);
    EXPECT_FALSE(WindowShown()); // not again in this run

    Restart();
    Step(1.0f / 60, 4);
    ASSERT_TRUE(WindowShown());
    Press("Decline");
    EXPECT_EQ(Stored(), "Declined");
    // A refusal counts as an answer: consentSet() is true while HasUserConsent() is false, unlike
    // after Close.
    EXPECT_TRUE(sdk().consentSet());
    EXPECT_FALSE(sdk().HasUserConsent());
    Restart();
    Step();
    EXPECT_TRUE(sdk().consentSet());
    EXPECT_FALSE(sdk().HasUserConsent());
    Step(1.0f / 60, 4);
    EXPECT_FALSE(WindowShown());

    // Stored texts other than the three names read as not set.
    Engine::PlayerPrefs::SetString(GDPRManager::prefsKey, "maybe");
    EXPECT_EQ(GDPRManager::state(), GDPRState::NotSet);
    GDPRManager::SetState(GDPRState::NotSet);
    // The unknown text already reads as NotSet, so setting NotSet is no change and nothing is
    // written over it.
    EXPECT_EQ(Stored(), "maybe");
}

TEST_F(ConsentTest, WithoutAnAdSourceConsentIsNeverAsked)
{
    Engine::GameObject::Create("Root")->AddComponent<EveryFrame>();
    Step(1.0f / 60, 5);
    // No adapter was created, so there is no SDK that could require consent.
    EXPECT_FALSE(GDPRManager::conscentRequired());
    EXPECT_FALSE(WindowShown());
    GDPRManager::SetState(GDPRState::Accepted); // stored, passed to nobody
    EXPECT_EQ(Stored(), "Accepted");
}

TEST_F(ConsentTest, ThePolicyLinksOpenTheAddressesOfTheMomentAndTheWindowIsDrawn)
{
    std::vector<std::string> opened;
    Engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    GDPRSettings::instance().termsOfUseURL = "https://example.test/terms";
    StartScene();
    Step(1.0f / 60, 4);
    ASSERT_TRUE(WindowShown());
    // Changed while the window is already open, so the press has to read the setting at that
    // moment and not a copy from when the window was shown.
    GDPRSettings::instance().privacyPolicyURL = "https://example.test/privacy";
    Press("TermsOfUse");
    Press("PrivacyPolicy");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.test/terms", "https://example.test/privacy"}));
    EXPECT_TRUE(WindowShown());

    OpenWindow();
    const Engine::Image frame = DrawFrame(Engine::Color(0.2f, 0.6f, 0.3f, 1));
    const auto path = temp / "consent_window.png";
    ASSERT_TRUE(Engine::PngWriter::Write(frame, path.string()));
    // When the variable names a folder, the picture is copied there, replacing an earlier one.
    if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "consent_window.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // The light card in the middle, the dimmed game around it, the blue accept button.
    const auto card = Pixel(frame, 640, 360 + 150);
    EXPECT_GT(card[0], 200);
    const auto dimmed = Pixel(frame, 40, 40);
    // The background's green is 0.6 × 255 = 153. Between 30 and 100 means it is darkened but still
    // shows through.
    EXPECT_LT(dimmed[1], 100);
    EXPECT_GT(dimmed[1], 30);
    const auto accept = Pixel(frame, 640 + 170 + 100, 360 - 150);
    EXPECT_GT(accept[2], 200);
    EXPECT_LT(accept[0], 120);
}

} // namespace
