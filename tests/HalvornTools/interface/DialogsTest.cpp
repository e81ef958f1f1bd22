/*
 * Exercises three sorts of dialog: system-style ones on canvases of their own, the message window
 * made from a built-in template, and yes/no questions that answer through a task. Message and
 * question windows are kept by the Windows component under the fixture's root and reused from one
 * Show to the next, while system-style dialogs are made anew each time. Named templates are
 * registered globally, so the fixture restores them when a test ends. The last two tests look at
 * the message window's pixels and at the fonts and pictures it takes from its settings.
 */
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/interface/NativeWindow.h"
#include "HalvornTools/interface/YesNoWindow.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Engine;
namespace HUI = HalvornTools::UI;

namespace {

// A system-style dialog as the services make them: a canvas of its own with a close button.
class AdDialog : public HUI::NativeWindow {
public:
    int closes = 0;
    void OnClosePressed() override
    {
        // Counts the press, then leaves the actual closing to the base class.
        ++closes;
        NativeWindow::OnClosePressed();
    }
};

class DialogsTest : public Tests::UIFixture {
protected:
    DialogsTest() : UIFixture(1080, 1920)
    {
        // Matches the screen size, so that one canvas unit is one pixel; the pixel checks below
        // count on that.
        canvas->referenceResolution = Vector2(1080, 1920);
        GameObject* object = UI::DefaultControls::CreateUIObject("Windows", root());
        object->AddComponent<HUI::Windows>();
        Templates::Register("AdDialog", [](GameObject& r) {
            auto* own = r.AddComponent<UI::Canvas>();
            own->sortingOrder = 100;
            auto* dialog = r.AddComponent<AdDialog>();
            dialog->close = Ref<UI::Button>(UI::DefaultControls::CreateButton("Close", r.transform(), "Close"));
        });
        // The template gives the window no question label on purpose; a test checks that it works
        // without one.
        question = Template("Question", [](GameObject& r) {
            UI::DefaultControls::Stretch(UI::RectTransform::Of(&r));
            auto* window = r.AddComponent<HUI::YesNoWindow>();
            UI::Button* yes = UI::DefaultControls::CreateButton("Yes", r.transform(), "Yes");
            // Yes and No sit 400 units apart around the centre, so a click on one cannot land on
            // the other.
            UI::RectTransform::Of(yes->gameObject())->SetAnchoredPosition(Vector2(-200, 0));
            UI::Button* no = UI::DefaultControls::CreateButton("No", r.transform(), "No");
            UI::RectTransform::Of(no->gameObject())->SetAnchoredPosition(Vector2(200, 0));
            Ref<HUI::YesNoWindow> self(window);
            yes->onClick.Add([self] { self->OnYesPressed(); });
            no->onClick.Add([self] { self->OnNoPressed(); });
        });
    }
    ~DialogsTest() override
    {
        Templates::Unregister("AdDialog");
        // One test unregisters the built-in template, so it is put back here for whatever runs
        // next.
        HUI::MessageWindow::RegisterBuiltInTemplate();
    }
    // Passes no template to build from, so it is called after a Show has made the window.
    HUI::YesNoWindow* QuestionWindow() { return HUI::Windows::Get<HUI::YesNoWindow>(nullptr, false); }

    Template question;
};

} // namespace

TEST_F(DialogsTest, SystemStyleDialogsLiveOutsideTheWindowRoot)
{
    auto* first = dynamic_cast<AdDialog*>(HUI::NativeWindow::Show("AdDialog"));
    auto* second = dynamic_cast<AdDialog*>(HUI::NativeWindow::Show("AdDialog"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform()->parent(), nullptr);
    // The window root neither counts these dialogs as shown nor closes them.
    EXPECT_FALSE(HUI::Windows::anyShown());
    HUI::Windows::CloseAll();
    EXPECT_TRUE(first->gameObject()->activeSelf());

    // A plain pointer cannot tell that its object has been destroyed, but a Ref can, so these are
    // taken before the click.
    Ref<AdDialog> firstRef(first), secondRef(second);
    Click(CentreOf(second->close.Get())); // both buttons lie in one place: the later canvas is in front
    Step();
    EXPECT_FALSE(secondRef.IsAlive());
    EXPECT_TRUE(firstRef.IsAlive());
    EXPECT_EQ(first->closes, 0);

    EXPECT_THROW(HUI::NativeWindow::Show("NoSuchDialog"), std::logic_error);
}

TEST_F(DialogsTest, MessageWindowIsMadeOnceFromTheBuiltInTemplateAndReused)
{
    HUI::MessageWindow::Show("No ad available, try again later");
    HUI::MessageWindow* window = HUI::Windows::Get<HUI::MessageWindow>(nullptr, false);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown());
    EXPECT_EQ(window->message->text, "No ad available, try again later");
    // Shown again while still open: the same window stays up and takes the new text.
    HUI::MessageWindow::Show("Sent");
    EXPECT_EQ(HUI::Windows::Get<HUI::MessageWindow>(nullptr, false), window);
    EXPECT_TRUE(window->shown());
    EXPECT_EQ(window->message->text, "Sent");

    Click(CentreOf(window->gameObject()->transform()->Find("Window/OkButton")));
    EXPECT_FALSE(window->shown());

    // Both steps are needed for the failure below: a window still there would be reused, and a
    // registered template would make a new one.
    Object::DestroyImmediate(window->gameObject());
    Templates::Unregister(HUI::MessageWindow::kBuiltInTemplate);
    EXPECT_THROW(HUI::MessageWindow::Show("lost"), std::logic_error);
}

TEST_F(DialogsTest, QuestionsAnswerThePressAndNoWhenClosedOtherwise)
{
    // The template is passed for this first question only. Later calls pass nullptr and depend on
    // the window made here.
    Task<bool> first = HUI::YesNoWindow::Show("Quit?", &question);
    HUI::YesNoWindow* window = QuestionWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->question.Get(), nullptr); // no label: it still shows and answers
    Step();
    EXPECT_FALSE(first.IsCompleted());
    Click(CentreOf(window->transform()->Find("Yes")));
    Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());

    // Asked again and closed by a window that closes the others: no, not the earlier yes.
    Task<bool> second = HUI::YesNoWindow::Show("Again?", nullptr);
    // Asked while the second question is still open. Both tasks wait on the one window, and
    // closing it answers both with no.
    Task<bool> shared = HUI::YesNoWindow::Show("Really?", nullptr);
    HUI::MessageWindow::Show("Something else");
    EXPECT_FALSE(window->shown());
    Step();
    ASSERT_TRUE(second.IsCompleted() && shared.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(shared.Result());

    Task<bool> third = HUI::YesNoWindow::Show("Sure?", nullptr);
    Click(CentreOf(window->transform()->Find("No")));
    Step();
    EXPECT_FALSE(third.Result());
    // Closes the window with no press at all, which has to count as no.
    Task<bool> fourth = HUI::YesNoWindow::Show("Last?", nullptr);
    HUI::Windows::CloseAll();
    Step();
    EXPECT_FALSE(fourth.Result());

    Object::DestroyImmediate(window->gameObject());
    Task<bool> orphan = HUI::YesNoWindow::Show("Nobody?", nullptr);
    // With neither a window nor a template, Show itself does not throw. The task comes back
    // already completed and holds the error until Result is called.
    ASSERT_TRUE(orphan.IsCompleted());
    EXPECT_THROW(orphan.Result(), std::logic_error);
}

TEST_F(DialogsTest, AShownMessageWindowIsDrawnHeadless)
{
    OpenWindow();
    const Color background(0.1f, 0.3f, 0.2f, 1.0f);
    // Drawn with the same background before the window is shown, as the plain picture to compare
    // with.
    const Engine::Image before = DrawFrame(background);
    HUI::MessageWindow::Show("No ad available, try again later");
    const Engine::Image frame = DrawFrame(background);
    const auto path = temp / "message_window.png";
    ASSERT_TRUE(PngWriter::Write(frame, path.string()));
    // If the variable names a directory, a copy of the picture is kept there for looking at,
    // replacing an earlier one.
    if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES")) std::filesystem::copy_file(
        path, std::filesystem::path(keep) / "message_window.png", std::filesystem::copy_options::overwrite_existing);

    // The card (640 x 400 units at 1:1 scale) is centred on the 1080 x 1920 screen.
    auto light = [&](int x, int y) {
        const auto p = Pixel(frame, x, y);
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    };
    // The card covers x from 220 to 860 and y from 760 to 1160, so the points (290, 1060) and
    // (790, 1110) both lie on it.
    EXPECT_TRUE(light(540 - 250, 960 + 100));
    EXPECT_TRUE(light(540 + 250, 960 + 150));
    // Outside it the backdrop dims the background; before, the background was plain.
    EXPECT_EQ(Pixel(before, 100, 100), Pixel(before, 1000, 1800));
    const auto dimmed = Pixel(frame, 100, 100);
    const auto plain = Pixel(before, 100, 100);
    // Green is the background's strongest channel at 0.3, so dimming shows best there.
    EXPECT_LT(dimmed[1], plain[1]);
    // Text and the button show as dark and blue pixels inside the card.
    int ink = 0, blue = 0;
    for (int y = 960 - 200; y < 960 + 200; ++y)
        for (int x = 540 - 320; x < 540 + 320; ++x) {
            const auto p = Pixel(frame, x, y);
            // Each true condition adds 1. A light card pixel is above 200 in all three channels
            // and so counts as neither ink nor blue.
            ink += p[0] < 100 && p[1] < 100 && p[2] < 100;
            blue += p[2] > 200 && p[0] < 120;
        }
    // Both limits are low marks out of 256000 pixels in the card, not exact counts, so small
    // changes in how the text is drawn do not matter.
    EXPECT_GT(ink, 500);
    EXPECT_GT(blue, 5000);
}

TEST_F(DialogsTest, TheBuiltInMessageWindowTakesTheFontsAndPicturesThatAreSet)
{
    // Resets the shared settings when the test ends, even if an ASSERT leaves it early.
    struct Forget {
        ~Forget() { HUI::MessageWindowSettings::ResetInstance(); }
    } forget;
    HUI::MessageWindowSettings& settings = HUI::MessageWindowSettings::instance();
    // A font object of its own, even though the file is the default one. The checks below compare
    // pointers, so they can tell this font from the header's.
    settings.messageFont = std::make_shared<UI::Font>(UI::Font::kDefaultPath);
    settings.windowPic = UI::BuiltInSprites::Circle();
    // headerFont, okFont and buttonPic stay none: those targets keep their own.
    HUI::MessageWindow::Show("Sent");
    HUI::MessageWindow* window = HUI::Windows::Get<HUI::MessageWindow>(nullptr, false);
    ASSERT_NE(window, nullptr);
    auto* c = window->GetComponent<HUI::MessageWindowCustomization>();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->header && c->message && c->okText && c->window && c->button);
    EXPECT_EQ(c->message.Get(), window->message.Get());
    EXPECT_EQ(c->message->font, settings.messageFont);
    EXPECT_EQ(c->window->sprite, settings.windowPic);
    EXPECT_NE(c->header->font, settings.messageFont);
    EXPECT_NE(c->button->sprite, settings.windowPic);
}
