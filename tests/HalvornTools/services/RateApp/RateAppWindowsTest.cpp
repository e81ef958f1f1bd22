/*
 * Follows a player from the rating window to either the store page or a feedback mail. Pressing OK
 * with five stars opens the store link and anything else opens the feedback window, unless a
 * listener on onAnswer takes the result. The link lands in a recording opener and the mail in a
 * local SMTP server, so tests read back what really left the program. That server is shared by the
 * whole suite, while the opener, the mail variables and the window root belong to each test.
 */
#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/MailEnvironment.h"
#include "HalvornTools/services/RateApp/DoYouLikeOurGameWindow.h"
#include "HalvornTools/services/RateApp/MessageToDevelopersWindow.h"
#include "HalvornTools/services/RateApp/RateApp.h"
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"
#include "HalvornTools/services/RateApp/RateAppButton.h"
#include "HalvornTools/services/RateApp/RateAppNativeWindow.h"
#include "HalvornTools/services/RateApp/RateWindowLook.h"
#include "HalvornTools/services/RecordingXdgOpen.h"
#include "HalvornTools/services/SmtpTestServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace HUI = HalvornTools::UI;
using HalvornTools::RateApp::DoYouLikeOurGameWindow;
using HalvornTools::RateApp::MessageToDevelopersWindow;
using HalvornTools::RateApp::RateApp;
using Tests::SmtpTestServer;

constexpr const char* kStoreLink = "market://details?id=com.halvorn.roadix";
constexpr const char* kReceiver = "devs@example.test";
constexpr const char* kFailure = "Error - can't send a message";

// The window root on a 1280 x 720 screen, a recording link opener, and the loopback mail
// servers of the mail tests.
class RateAppWindowsTest : public Tests::UIFixture {
protected:
    // By the time the body runs, the mail_ member has saved and cleared the environment, so
    // XDG_CONFIG_HOME can be pointed into the test's own folder and is put back afterwards. The
    // settings instance is reset last, so that nothing read under an earlier test's environment is
    // carried over.
    RateAppWindowsTest() : UIFixture(1280, 720), opener_(temp / "opener")
    {
        Engine::UI::DefaultControls::CreateUIObject("Windows", root())->AddComponent<HUI::Windows>();
        HalvornTools::BuildInfoManager::SetBuildInfo("test-build");
        mail_.Set("XDG_CONFIG_HOME", (temp / "config-home").string());
        HalvornTools::RateApp::RateAppAdvancedSettings::ResetInstance();
    }
    ~RateAppWindowsTest() override
    {
        // Resets the settings and the build string, which outlive the fixture, so that later tests
        // do not see the values of this one.
        HalvornTools::RateApp::RateAppAdvancedSettings::ResetInstance();
        HalvornTools::BuildInfoManager::Reset();
    }
    static void SetUpTestSuite()
    {
        serverFolder_ = std::make_unique<Tests::TempDir>();
        // The error is kept, not asserted here, so tests that send no mail can still run when the
        // server does not start.
        startError_ = server_.Start(serverFolder_->path());
    }
    static void TearDownTestSuite()
    {
        // The server works in this folder, so it is stopped before the folder is removed.
        server_.Stop();
        serverFolder_.reset();
    }

    // Points the mail variables at the local server. The defaults give a login that works, and a
    // test passes another password or receiver to make the send fail. Mail from earlier tests is
    // forgotten first, because the server is shared and the tests count messages.
    void ConfigureMail(const std::string& password = SmtpTestServer::kPassword, const std::string& receiver = kReceiver)
    {
        ASSERT_EQ(startError_, "");
        server_.ForgetMail();
        mail_.Set("ROADIX_MAIL_SERVER", "127.0.0.1");
        mail_.Set("ROADIX_MAIL_PORT", std::to_string(server_.tlsPort()));
        mail_.Set("ROADIX_MAIL_USER", SmtpTestServer::kUser);
        mail_.Set("ROADIX_MAIL_PASSWORD", password);
        mail_.Set("ROADIX_MAIL_RECEIVER", receiver);
        mail_.Set("ROADIX_MAIL_CA_FILE", server_.caFile());
    }

    static HUI::MessageWindow* Message() { return HUI::Windows::Get<HUI::MessageWindow>(nullptr, false); }
    // Gives an empty string when the message window is missing or hidden, so comparing with a text
    // also checks that the window is on screen.
    static std::string ShownMessage()
    {
        HUI::MessageWindow* window = Message();
        return window && window->shown() ? window->message->text : std::string();
    }
    // Runs frames until the feedback window has left its sending state, within a bound.
    void AwaitSent(MessageToDevelopersWindow* window)
    {
        // The send talks to a real server and takes real time, so the bound is on the steady clock
        // and not on a number of frames. The short sleep keeps the loop from spinning while it
        // waits.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (window->sending() && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(window->sending()) << "the send did not end";
    }
    static int LitStars(const DoYouLikeOurGameWindow* window)
    {
        int lit = 0;
        // Each active star adds one, as a bool converts to 0 or 1.
        for (const auto& star : window->starChecked) lit += star->activeSelf();
        return lit;
    }

    Tests::RecordingXdgOpen opener_;
    Tests::MailEnvironment mail_;
    // Static because the suite's set-up and tear-down are static functions and run once around all
    // tests of the class.
    static inline SmtpTestServer server_;
    static inline std::unique_ptr<Tests::TempDir> serverFolder_;
    static inline std::string startError_;
};

TEST_F(RateAppWindowsTest, StarsLightUpToThePressedOneAndAnythingButFiveAsksForFeedback)
{
    // Three stands for a low rating, and zero for pressing OK without choosing a star; both must
    // lead to the feedback window.
    for (const int stars : {3, 0}) {
        SCOPED_TRACE(stars);
        DoYouLikeOurGameWindow* window = DoYouLikeOurGameWindow::Show();
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(window->starButtons.size(), 5u);
        EXPECT_EQ(LitStars(window), 0);
        EXPECT_FALSE(window->starsSelected->activeSelf());
        if (stars > 0) {
            // Buttons count from 0 and ratings from 1, so three stars means the button at index 2.
            Click(CentreOf(window->starButtons[static_cast<std::size_t>(stars - 1)].Get()));
            EXPECT_EQ(window->selectedStarsCount, stars);
            EXPECT_EQ(LitStars(window), stars);
            // With three stars, indexes 0, 1 and 2 are lit and 3 and 4 are dark. This catches a
            // right total with the wrong stars.
            for (int i = 0; i < 5; ++i) EXPECT_EQ(window->starChecked[static_cast<std::size_t>(i)]->activeSelf(), i < stars);
            EXPECT_TRUE(window->starsSelected->activeSelf());
        }
        Click(CentreOf(window->okButton.Get()));
        EXPECT_FALSE(window->shown());
        MessageToDevelopersWindow* feedback = HUI::Window::Get<MessageToDevelopersWindow>();
        ASSERT_NE(feedback, nullptr);
        EXPECT_TRUE(feedback->shown());
        // Closed so that the second pass has to show the window again; left open, it would satisfy
        // the check by itself.
        feedback->OnClosePressed();
    }
    EXPECT_TRUE(opener_.Opened().empty());
}

TEST_F(RateAppWindowsTest, FiveStarsOpenTheStorePageThroughTheDesktop)
{
    EXPECT_EQ(RateApp::storeLink(), kStoreLink);
    DoYouLikeOurGameWindow* window = DoYouLikeOurGameWindow::Show();
    Click(CentreOf(window->starButtons[4].Get()));
    EXPECT_EQ(LitStars(window), 5);
    Click(CentreOf(window->okButton.Get()));
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(opener_.WaitForOpened(1), std::vector<std::string>{kStoreLink});
    // Null means that the feedback window was not even created.
    EXPECT_EQ(HUI::Window::Get<MessageToDevelopersWindow>(), nullptr);
}

TEST_F(RateAppWindowsTest, ARatingLeftFromAnEarlierShowingIsNeverSent)
{
    DoYouLikeOurGameWindow* window = DoYouLikeOurGameWindow::Show();
    Click(CentreOf(window->starButtons[4].Get()));
    window->OnClosePressed();
    // Showing again returns the same window object, so the earlier five stars would still be there
    // if Show did not clear them. A count of -1 means that no star is chosen.
    EXPECT_EQ(DoYouLikeOurGameWindow::Show(), window);
    EXPECT_EQ(window->selectedStarsCount, -1);
    EXPECT_EQ(LitStars(window), 0);
    Click(CentreOf(window->okButton.Get()));
    // Had the old rating survived, this press would have opened the store instead.
    EXPECT_TRUE(HUI::Window::Get<MessageToDevelopersWindow>()->shown());
    EXPECT_TRUE(opener_.Opened().empty());
}

TEST_F(RateAppWindowsTest, AListeningPromptTakesTheAnswerOver)
{
    std::vector<bool> answers;
    // While someone is subscribed, the window only reports whether the rating was five and neither
    // opens the store nor asks for feedback.
    Engine::Subscription listening = DoYouLikeOurGameWindow::onAnswer().Subscribe([&](bool five) { answers.push_back(five); });
    DoYouLikeOurGameWindow* window = DoYouLikeOurGameWindow::Show();
    Click(CentreOf(window->starButtons[4].Get()));
    window->OnRatePressed();
    // OnStarPressed takes the rating itself, counted from 1, so this is two stars and the answer
    // is false.
    DoYouLikeOurGameWindow::Show()->OnStarPressed(2);
    window->OnRatePressed();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_EQ(HUI::Window::Get<MessageToDevelopersWindow>(), nullptr);
    EXPECT_TRUE(opener_.Opened().empty());
}

TEST_F(RateAppWindowsTest, TheRateButtonOpensTheStoreAndTellsItsListeners)
{
    Engine::UI::Button* button = Engine::UI::DefaultControls::CreateButton("Rate", root(), "Rate");
    // Wired on creation: the object wakes once the button is set.
    Engine::GameObject* holder = Engine::UI::DefaultControls::CreateUIObject("Holder", root());
    holder->SetActive(false);
    auto* copy = holder->AddComponent<HalvornTools::RateApp::RateAppButton>();
    copy->button = Engine::Ref<Engine::UI::Button>(button);
    holder->SetActive(true);
    int pressed = 0;
    Engine::Subscription told = copy->onPressed.Subscribe([&] { ++pressed; });
    button->onClick.Invoke();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(opener_.WaitForOpened(1), std::vector<std::string>{kStoreLink});

    auto* dialog = HalvornTools::RateApp::RateAppNativeWindow::ShowDialog();
    ASSERT_NE(dialog, nullptr);
    // Closing destroys the dialog by the next step, so its end is watched through a Ref and the
    // plain pointer is not used again.
    Engine::Ref<HalvornTools::RateApp::RateAppNativeWindow> alive(dialog);
    dialog->close->onClick.Invoke();
    Step();
    EXPECT_FALSE(alive);
}

TEST_F(RateAppWindowsTest, FeedbackIsMailedToTheDevelopersOnceAndTheOutcomeShown)
{
    ConfigureMail();
    MessageToDevelopersWindow* window = MessageToDevelopersWindow::Show();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isSending->activeSelf());
    window->message->SetText("Too hard on level 3\nand the music is loud");
    Click(CentreOf(window->transform()->Find("Card/SendButton")->gameObject()->GetComponent<Engine::UI::Button>()));
    // Checked before any frame runs: the press alone must enter the sending state, which the
    // ignored presses below depend on. The window stays open until the outcome is known.
    EXPECT_TRUE(window->sending());
    EXPECT_TRUE(window->isSending->activeSelf());
    EXPECT_TRUE(window->shown());
    // Presses while sending are ignored.
    window->OnSendPressed();
    window->OnSendPressed();
    AwaitSent(window);

    const auto mail = server_.ReceivedMail();
    // One message after three presses shows that the two extra ones were dropped.
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["body"], "Too hard on level 3\nand the music is loud");
    // A search with rfind from position 0 can match only at the start, so this is a prefix test.
    // The device name and the time in the middle vary, so only the fixed start and the build at
    // the end are checked.
    EXPECT_EQ(mail[0]["subject"].get<std::string>().rfind("Dont like game because from Roadix ", 0), 0u);
    EXPECT_NE(mail[0]["subject"].get<std::string>().find(" build test-build"), std::string::npos);
    EXPECT_FALSE(window->isSending->activeSelf());
    EXPECT_FALSE(window->shown());
    EXPECT_EQ(ShownMessage(), "Message delivered to developers");
}

TEST_F(RateAppWindowsTest, EveryWayASendEndsLeavesTheSendingStateWithAnAnswer)
{
    // Each row is one way for a send to end. An empty message is no error: it is mailed with an
    // empty body and reported as delivered. The other three show the same failure text, whether
    // the server refuses, the mail cannot be built or there are no settings. The last row's
    // password and receiver are not used.
    const struct {
        const char* name;
        std::string password;
        std::string receiver;
        bool configured;
        std::string body;
        std::string shown;
    } cases[] = {
        {"empty message", SmtpTestServer::kPassword, kReceiver, true, "", "Message delivered to developers"},
        {"refused login", "wrong-password-1234", kReceiver, true, "hi", kFailure},
        // The mail cannot even be made: the send fails instead of answering.
        {"malformed receiver", SmtpTestServer::kPassword, "not an address", true, "hi", kFailure},
        {"not configured", "", "", false, "hi", kFailure},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.configured) {
            ConfigureMail(c.password, c.receiver);
        } else {
            // Earlier rows have set these variables in the same test, so they must be cleared
            // again to get an unconfigured state.
            for (const char* name : {"ROADIX_MAIL_SERVER", "ROADIX_MAIL_USER", "ROADIX_MAIL_PASSWORD", "ROADIX_MAIL_RECEIVER"})
                mail_.Unset(name);
        }
        MessageToDevelopersWindow* window = MessageToDevelopersWindow::Show();
        window->message->SetText(c.body);
        window->OnSendPressed();
        AwaitSent(window);
        Step();
        EXPECT_FALSE(window->isSending->activeSelf());
        EXPECT_FALSE(window->shown());
        EXPECT_EQ(ShownMessage(), c.shown);
        // Only the delivered row has mail to look at; for the failures the shown text is the whole
        // result.
        if (c.configured && c.shown != kFailure) {
            const auto mail = server_.ReceivedMail();
            ASSERT_EQ(mail.size(), 1u);
            EXPECT_EQ(mail[0]["body"], "");
        }
        // The message is closed so that its text cannot be taken for the next row's answer.
        Message()->OnClosePressed();
    }
}

TEST_F(RateAppWindowsTest, PicturesOfTheRateAndFeedbackWindows)
{
    OpenWindow();
    const Engine::Color background(0.12f, 0.35f, 0.25f, 1.0f);
    DoYouLikeOurGameWindow* rate = DoYouLikeOurGameWindow::Show();
    // The argument is the number of stars, not an index, so the fifth star stays grey.
    rate->OnStarPressed(4);
    DrawFrame(background);
    const Engine::Image stars = DrawFrame(background);
    KeepPicture(stars, "rate_us_window.png");
    // Four gold stars, the fifth grey; the light card on the dimmed screen, the blue button.
    Tests::RateWindowLook::ExpectStars(stars, 4);
    Tests::RateWindowLook::ExpectCard(stars);

    MessageToDevelopersWindow* feedback = MessageToDevelopersWindow::Show();
    feedback->message->SetText("The boosters are great, more skins please");
    DrawFrame(background);
    const Engine::Image form = DrawFrame(background);
    KeepPicture(form, "feedback_window.png");
    // The test never closes the rating window itself; showing the feedback window has hidden it.
    EXPECT_FALSE(rate->shown());
    // The input field's dark text inside its box at the card's middle.
    EXPECT_GT(Tests::RateWindowLook::Ink(form, 640, 380, 660, 150), 300);

    // Sets the state directly, so the picture shows the sending look without a mail server or a
    // real send.
    feedback->SetIsSending(true);
    DrawFrame(background);
    const Engine::Image sending = DrawFrame(background);
    KeepPicture(sending, "feedback_window_sending.png");
}

} // namespace
