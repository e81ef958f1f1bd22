/*
 * Works toggles, sliders, dropdowns and input fields both from code and through simulated mouse
 * and keyboard input, and compares their values with what the listeners heard. Typed() and Key()
 * build the SDL events that Frame() feeds in, while the mouse helpers take screen positions. In
 * those positions y grows upwards and the middle of the root is at (400, 300), from which the
 * anchored positions are offsets.
 */
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

class ControlsTest : public Tests::UIFixture {
protected:
    SDL_Event Typed(const char* text) const
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds its text in a fixed array, so the copy is cut to that size and still
        // ends in a null.
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        return e;
    }
    SDL_Event Key(SDL_Keycode key) const
    {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        return e;
    }
};

} // namespace

TEST_F(ControlsTest, ValuesSetByCodeRaiseTheirChangeEventsOnlyOnAChange)
{
    Toggle* toggle = DefaultControls::CreateToggle("toggle", root(), "Sound");
    Slider* slider = DefaultControls::CreateSlider("slider", root());
    Dropdown* dropdown = DefaultControls::CreateDropdown("dropdown", root(), {"Low", "High"});
    std::vector<std::string> heard;
    toggle->onValueChanged.Add([&](bool on) { heard.push_back(on ? "on" : "off"); });
    slider->onValueChanged.Add([&](float v) { heard.push_back(std::to_string(v)); });
    dropdown->onValueChanged.Add([&](int i) { heard.push_back("option " + std::to_string(i)); });

    // The toggle starts on, so only this first call is heard. The second changes nothing, and the
    // third turns it on again silently.
    toggle->SetIsOn(false);
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    slider->SetValue(0.25f);
    slider->SetValue(7.0f); // clamped to the maximum
    // The clamped call before this one already reached the maximum of 1, so setting 1 is no change
    // and is not heard again.
    slider->SetValue(1.0f);
    dropdown->SetValue(1);
    dropdown->SetValue(5); // clamped to the last option: no change
    dropdown->SetValue(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"off", "0.250000", "1.000000", "option 1", "option 0"}));
    // The graphic follows the silent change too: the toggle is on, so its mark is fully visible.
    EXPECT_EQ(toggle->graphic->fadeAlpha(), 1.0f);
    EXPECT_EQ(dropdown->captionText->text, "Low");

    slider->SetWholeNumbers(true);
    // The maximum has to be raised before the value is set, or 2.6 would be clamped to 1. In whole
    // numbers it then rounds to 3.
    slider->SetMaxValue(10.0f);
    slider->SetValue(2.6f);
    EXPECT_EQ(slider->value(), 3.0f);
}

TEST_F(ControlsTest, PointerDrivesToggleSliderAndDropdown)
{
    Toggle* toggle = DefaultControls::CreateToggle("toggle", root(), "Sound");
    // The controls are set apart, with centres at y 500, 400 and 300, so that each press meets
    // just one of them.
    RectTransform::Of(toggle->gameObject())->SetAnchoredPosition(Vector2(0, 200));
    Slider* slider = DefaultControls::CreateSlider("slider", root(), Vector2(200, 20));
    RectTransform::Of(slider->gameObject())->SetAnchoredPosition(Vector2(0, 100));
    Dropdown* dropdown = DefaultControls::CreateDropdown("dropdown", root(), {"Low", "Mid", "High"}, Vector2(160, 30));

    Click(CentreOf(toggle));
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(toggle->graphic->fadeAlpha(), 0.0f);

    // The slider spans x 300 .. 500 at y 400; pressing at 3/4 sets 0.75, dragging to its end 1.
    MouseDown({450, 400});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // This is 20 pixels beyond the slider's end. The drag goes on outside the control and the
    // value stops at 1.
    MouseMove({520, 400});
    MouseUp({520, 400});
    EXPECT_NEAR(slider->value(), 1.0f, 1e-4f);
    EXPECT_EQ(slider->fillRect->anchorMax().x, 1.0f);

    int chosen = -1;
    dropdown->onValueChanged.Add([&](int i) { chosen = i; });
    Click({400, 300});
    // The next click needs an open list to land on, so the test stops here without one.
    ASSERT_TRUE(dropdown->isShown());
    // Rows of 30 hang below the dropdown (whose bottom edge is at y 285): the third is at 210.
    Click({400, 210});
    // The row centres lie at y 270, 240 and 210, so the click took the row with index 2.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dropdown->captionText->text, "High");
    EXPECT_FALSE(dropdown->isShown());

    Click({400, 300});
    ASSERT_TRUE(dropdown->isShown());
    Click({50, 50}); // beside the list: closes it, chooses nothing
    EXPECT_FALSE(dropdown->isShown());
    EXPECT_EQ(chosen, 2);
}

TEST_F(ControlsTest, InputFieldEditsWhileSelectedAndReportsTheEndOfEachEdit)
{
    InputField* field = DefaultControls::CreateInputField("field", root(), "Name");
    RectTransform::Of(field->gameObject())->SetAnchoredPosition(Vector2(0, 100));
    InputField* number = DefaultControls::CreateInputField("number", root(), "0");
    number->contentType = InputField::ContentType::DecimalNumber;
    std::vector<std::string> changes, ends;
    field->onValueChanged.Add([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add([&](const std::string& t) { ends.push_back(t); });

    // Nothing is selected yet, so this text goes nowhere, and the recorded changes begin with "Z".
    Frame({Typed("ignored")});
    Click(CentreOf(field));
    EXPECT_TRUE(field->isFocused());
    // The text arrives in one event but goes in character by character, with a change reported for
    // each. Backspace then removes the whole "ë", although it takes two bytes in UTF-8.
    Frame({Typed("Zoë")});
    Frame({Key(SDLK_BACKSPACE)});
    // Both events fall in one frame and are handled in order: the "e" is in the text before Return
    // ends the edit.
    Frame({Typed("e"), Key(SDLK_RETURN)});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(changes, (std::vector<std::string>{"Z", "Zo", "Zoë", "Zo", "Zoe"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoe"}));
    EXPECT_EQ(field->textComponent->text, "Zoe");
    EXPECT_FALSE(field->placeholder->enabled());

    Click(CentreOf(field));
    Click(CentreOf(number)); // a press elsewhere ends the edit
    // The second edit changed nothing, yet its end is still reported.
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoe", "Zoe"}));
    Frame({Typed("-1,5x.2")});
    // The number field filters what is typed: the leading minus and the comma stay, the "x" is
    // dropped, and so is the point, as there is already a decimal separator.
    EXPECT_EQ(number->text(), "-1,52");

    // Setting the text from code raises the change event as typing does, and an empty text brings
    // the placeholder back.
    field->SetText("");
    EXPECT_EQ(changes.back(), "");
    EXPECT_TRUE(field->placeholder->enabled());
}
