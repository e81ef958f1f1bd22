/*
 * Drives the share path from a call or a button click to its visible results: the SDL clipboard
 * text, the answer given to the callback, the request kept in NativeShare and the toast. Each test
 * shares something and then reads those results back, stepping the UI where a toast or dialog has
 * to appear first. The last test covers the imitation dialog, where the pressed button decides the
 * answer. Tests that need a clipboard call OpenWindow before sharing; one leaves it out to get the
 * failure path.
 */
#include "HalvornTools/services/Share/ShareButton.h"
#include "HalvornTools/services/Share/ShareManager.h"
#include "HalvornTools/services/Share/ShareNativeWindow.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"
#include "platform/sdk/share/NativeShare.h"
#include "platform/sdk/share/ShareToast.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using HalvornTools::Share::ShareButton;
using HalvornTools::Share::ShareManager;
using HalvornTools::Share::ShareNativeWindow;
using Sdk::Share::NativeShare;
using Sdk::Share::ShareToast;

// Spelled out here and compared with ShareSettings::gameLink() below, so a changed store link
// fails a test instead of passing unnoticed.
const std::string kLink = "https://play.google.com/store/apps/details?id=com.halvorn.roadix";

// The real SDL clipboard of a headless window.
class ShareTest : public Tests::UIFixture {
protected:
    ShareTest() : UIFixture(1280, 720) {}
    // One entry per callback call, so comparing the whole vector also catches a callback that ran
    // twice or not at all.
    std::vector<bool> answers;
};

TEST_F(ShareTest, SharingCopiesTheTextToTheClipboardAndSaysSoForAWhile)
{
    OpenWindow();
    // The answer is checked with no Step in between, so the callback has to run before Share
    // returns.
    ShareManager::Share("My score is 57!\n" + kLink, "Roadix", [this](bool shared) { answers.push_back(shared); });
    EXPECT_EQ(Engine::Clipboard::GetText(), "My score is 57!\n" + kLink);
    // The desktop cannot tell whether it was pasted anywhere: unknown, which counts as shared.
    EXPECT_EQ(answers, std::vector<bool>{true});
    // The optional is asserted first because the lines below dereference it.
    ASSERT_TRUE(NativeShare::lastShared().has_value());
    EXPECT_EQ(NativeShare::lastShared()->title(), "Roadix");
    EXPECT_EQ(NativeShare::lastShared()->subject(), "Roadix");

    // The clipboard was filled at once, but the toast is looked for only after a step of the UI.
    Step();
    EXPECT_EQ(ShareToast::shownMessage(), "Copied to the clipboard");
    const Engine::Image frame = DrawFrame(Engine::Color(0.2f, 0.5f, 0.3f, 1.0f));
    if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES")) {
        ASSERT_TRUE(Engine::PngWriter::Write(frame, (std::filesystem::path(keep) / "share_copied.png").string()));
    }
    // The dark message panel at the bottom centre.
    const auto p = Pixel(frame, 640, 80);
    EXPECT_LT(p[1], 60);
    // Five steps of half a second, 2.5 seconds in all, outlast the message; the extra step lets
    // its removal take effect before the text is read as empty.
    Step(0.5f, 5);
    Step();
    EXPECT_EQ(ShareToast::shownMessage(), "");
}

TEST_F(ShareTest, AnEmptyTitleSetsNeitherTitleNorSubjectAndNoCallbackIsAskedFor)
{
    OpenWindow();
    ShareManager::Share("plain");
    ASSERT_TRUE(NativeShare::lastShared().has_value());
    EXPECT_EQ(NativeShare::lastShared()->text(), "plain");
    EXPECT_EQ(NativeShare::lastShared()->title(), "");
    EXPECT_EQ(NativeShare::lastShared()->subject(), "");
    // The three-argument form with an empty title and a null callback must act like the short
    // form: nothing is called and the subject stays empty.
    ShareManager::Share("again", std::string(), nullptr);
    EXPECT_EQ(NativeShare::lastShared()->subject(), "");
    EXPECT_EQ(Engine::Clipboard::GetText(), "again");
}

TEST_F(ShareTest, WithoutAClipboardTheShareCountsAsNotShared)
{
    // No video subsystem: SDL has no clipboard.
    ShareManager::Share("lost", [this](bool shared) { answers.push_back(shared); });
    // Exactly one false: a failed copy still has to answer the caller, not leave it waiting.
    EXPECT_EQ(answers, std::vector<bool>{false});
    Step();
    EXPECT_EQ(ShareToast::shownMessage(), "Could not copy to the clipboard");
    // The failure is reported twice, to the player by the toast and to the log by a single
    // warning.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Warning, "clipboard"), 1);
}

TEST_F(ShareTest, AShareButtonSharesItsTextWithOrWithoutTheStoreLink)
{
    OpenWindow();
    EXPECT_EQ(HalvornTools::Share::ShareSettings::gameLink(), kLink);
    Engine::UI::Button* button = Engine::UI::DefaultControls::CreateButton("Share", root(), "Share");
    auto* share = button->gameObject()->AddComponent<ShareButton>();
    // The fields are set after the component was added and changed again between the clicks, so
    // the button has to read them at click time.
    share->text = "Beat my score";
    share->title = "Roadix";
    button->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "Beat my score\n" + kLink);
    // Without the link the newline before it must go too: the clipboard holds the bare text.
    share->addGameLink = false;
    button->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "Beat my score");
    EXPECT_EQ(NativeShare::lastShared()->title(), "Roadix");
}

TEST_F(ShareTest, TheImitationDialogAnswersTrueOnlyForOk)
{
    OpenWindow();
    // Both rounds run in one window, so the first dialog must be gone before the second is looked
    // up by type.
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        ShareManager::ShowEmulation("text to share", "Share title", [this](bool shared) { answers.push_back(shared); });
        Step();
        auto* dialog = Engine::Object::FindObjectOfType<ShareNativeWindow>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->title->text, "Share title");
        EXPECT_EQ(dialog->text->text, "text to share");
        if (ok) {
            // A light card over the dimmed screen, above everything else.
            const Engine::Image frame = DrawFrame(Engine::Color(0.2f, 0.5f, 0.3f, 1.0f));
            if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES")) {
                ASSERT_TRUE(Engine::PngWriter::Write(frame, (std::filesystem::path(keep) / "share_dialog.png").string()));
            }
            // The point (390, 480) lies on the card, up and left of the screen centre at (640,
            // 360) and away from the dialog's middle.
            EXPECT_GT(Pixel(frame, 640 - 250, 360 + 120)[0], 230);
            EXPECT_LT(Pixel(frame, 100, 100)[1], 90);
        }
        (ok ? dialog->okButton : dialog->cancelButton)->onClick.Invoke();
        // Two short frames let the closing finish; the size check after them proves that one press
        // gives one answer.
        Step(1.0f / 60, 2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0], ok);
        // Emptied so that the second round can again expect exactly one answer.
        answers.clear();
    }
}

} // namespace
