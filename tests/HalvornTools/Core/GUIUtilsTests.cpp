/*
 * Drives ImGui fields by hand with simulated mouse and key input and checks the values and change
 * flags they report. The field tests need no window: a pass builds the GUI, and input set before
 * it takes effect in it. The integer parser is tested on its own. The last test runs ImGuiLayer
 * inside the engine with a headless window and reads the pixels back.
 */
#include "HalvornTools/Core/GUIUtils.h"
#include "HalvornTools/Core/ImGuiLayer.h"

#include "platform/engine/sdl/Window.h"
#include "support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

namespace {

using namespace HalvornTools;

// The gap before 5 separates value from position: Fast is at index 2, and 3 is a value no
// enumerator has.
enum class Speed : int { Slow = 0, Normal = 1, Fast = 5 };

// These are slots in KeysDown, linked to ImGui's keys through KeyMap. The numbers are free to
// choose as long as they differ.
constexpr int kBackspace = 1;
constexpr int kKeyA = 2;

// A bare GUI context driven by hand: each Frame is one GUI pass in a window at the origin;
// mouse and keys are set between passes as the platform layer would.
class GUIFieldsTest : public ::testing::Test {
protected:
    GUIFieldsTest()
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        // Keeps ImGui from loading or saving its settings file, so no window state passes from one
        // run to the next.
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(600, 400);
        io.DeltaTime = 1.0f / 60.0f;
        io.KeyMap[ImGuiKey_Backspace] = kBackspace;
        io.KeyMap[ImGuiKey_A] = kKeyA;
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        // Fetching the pixels builds the font atlas, which NewFrame requires. The pixels
        // themselves are not used, as these tests never show the result.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~GUIFieldsTest() override { ImGui::DestroyContext(); }

    // Measures origin and rowHeight inside the window before drawing, so a test must run one Frame
    // before it computes a click position.
    template <typename F>
    void Frame(F draw)
    {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(600, 400));
        ImGui::Begin("fields");
        origin = ImGui::GetCursorScreenPos();
        rowHeight = ImGui::GetFrameHeight();
        draw();
        ImGui::End();
        ImGui::Render();
    }
    // Hover, press and release at pos, drawing each pass; the release pass reports the click.
    template <typename F>
    void Click(ImVec2 pos, F draw)
    {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = pos;
        for (bool down : {false, true, false}) {
            io.MouseDown[0] = down;
            Frame(draw);
        }
    }
    template <typename F>
    void Backspace(F draw)
    {
        // ImGui reacts to the change from up to down, so the key is released in a second pass to
        // let the next Backspace register.
        for (bool down : {true, false}) {
            ImGui::GetIO().KeysDown[kBackspace] = down;
            Frame(draw);
        }
    }
    template <typename F>
    void SelectAll(F draw)
    {
        ImGuiIO& io = ImGui::GetIO();
        // Ctrl is held for both passes and then cleared, because a text field ignores characters
        // typed while it is down.
        io.KeyCtrl = true;
        for (bool down : {true, false}) {
            io.KeysDown[kKeyA] = down;
            Frame(draw);
        }
        io.KeyCtrl = false;
    }
    template <typename F>
    void Type(char c, F draw)
    {
        // The character waits in ImGui's input queue until the next pass, so one Frame delivers it
        // to the focused field.
        ImGui::GetIO().AddInputCharacter(static_cast<unsigned>(c));
        Frame(draw);
    }

    ImVec2 origin;
    float rowHeight = 0;
};

TEST_F(GUIFieldsTest, TextToolbarSelectsByValueAndReportsClicks)
{
    const std::vector<std::string> options{"one", "two", "three"};
    std::string result = "x";
    // The selection passed in never changes, so "two" can only come from the click reported in the
    // last pass.
    auto draw = [&] { result = GUIUtils::Toolbar("missing", options, 300); };
    Frame(draw);
    EXPECT_EQ(result, ""); // no option selected, nothing pressed

    Click(ImVec2(origin.x + 150, origin.y + rowHeight / 2), draw); // the second 100-wide button
    EXPECT_EQ(result, "two");

    Frame([&] { result = GUIUtils::Toolbar("three", options); });
    EXPECT_EQ(result, "three");
}

TEST_F(GUIFieldsTest, EnumToolbarAndOptionsData)
{
    auto data = GUIUtils::GetOptionsData(Speed::Fast);
    EXPECT_EQ(data.values, (std::vector<Speed>{Speed::Slow, Speed::Normal, Speed::Fast}));
    EXPECT_EQ(data.names, (std::vector<std::string>{"Slow", "Normal", "Fast"}));
    // The index is the position in the list and not the enum's value: Fast has value 5 but index
    // 2. An undeclared value gives -1.
    EXPECT_EQ(data.index, 2);
    EXPECT_EQ(GUIUtils::GetOptionsData(static_cast<Speed>(3)).index, -1);

    Speed speed = Speed::Slow;
    auto draw = [&] { speed = GUIUtils::Toolbar(speed, 300); };
    Frame(draw);
    EXPECT_EQ(speed, Speed::Slow);
    // Three options share 300 pixels, so x = 250 falls into the third button, Fast. The returned
    // value is passed back in on the next pass, as a caller would do.
    Click(ImVec2(origin.x + 250, origin.y + rowHeight / 2), draw);
    EXPECT_EQ(speed, Speed::Fast);

    // Without a click an undeclared value comes back as it was, instead of moving to the first
    // option.
    Speed undeclared = static_cast<Speed>(3);
    Frame([&] { undeclared = GUIUtils::Toolbar(undeclared); });
    EXPECT_EQ(undeclared, static_cast<Speed>(3));
}

TEST_F(GUIFieldsTest, IntFieldStoresOnlyChangedNumbers)
{
    int value = 42;
    bool changed = false;
    bool result = true;
    auto draw = [&] { result = GUIUtils::IntField("count", value, changed, 200); };
    Frame(draw);
    EXPECT_FALSE(result);

    // The field follows the label: click near its right end so typing goes to the end.
    Click(ImVec2(origin.x + ImGui::CalcTextSize("count").x + 190, origin.y + rowHeight / 2), draw);
    EXPECT_FALSE(result); // same text as shown
    // With all the text selected, the typed 7 replaces "42"; otherwise it would be added at the
    // end.
    SelectAll(draw);
    Type('7', draw);
    EXPECT_TRUE(result);
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(changed);

    Type('x', draw);
    EXPECT_FALSE(result); // "7x" does not parse
    EXPECT_EQ(value, 7);

    // Cleared by hand to show that neither deletion sets it: "7" parses to the number already
    // held, and empty text does not parse.
    changed = false;
    Backspace(draw); // back to "7", the number shown
    Backspace(draw); // empty
    EXPECT_FALSE(result);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(changed);
}

TEST_F(GUIFieldsTest, TextFieldsShareOneChangedFlag)
{
    std::string first = "ab", second = "cd";
    bool changed = false;
    bool firstResult = false, secondResult = true;
    // The second field is drawn after the first with the same flag, so a true flag at the end
    // shows that an unchanged field does not reset it.
    auto draw = [&] {
        firstResult = GUIUtils::TextField("first", first, changed, 200);
        secondResult = GUIUtils::TextField("second", second, changed, 200);
    };
    Frame(draw);
    Click(ImVec2(origin.x + ImGui::CalcTextSize("first").x + 190, origin.y + rowHeight / 2), draw);
    // Nothing is selected here, so the character is added after "ab" at the place clicked.
    Type('!', draw);
    EXPECT_TRUE(firstResult);
    EXPECT_FALSE(secondResult);
    EXPECT_EQ(first, "ab!");
    EXPECT_EQ(second, "cd");
    EXPECT_TRUE(changed);
}

TEST(GUIUtilsParse, IntegerParseLikeTheClassLibrary)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Spaces around the number and a single sign are accepted, but not spaces inside it.
    // 2147483648 is one above the int range and fails, while -2147483648 just fits; it is written
    // as a subtraction because the positive literal does not fit an int.
    for (auto c : {Case{"42", true, 42}, Case{" -7 ", true, -7}, Case{"+5", true, 5}, Case{"", false, 0},
                   Case{"x", false, 0}, Case{"1.5", false, 0}, Case{"2147483648", false, 0},
                   Case{"-2147483648", true, -2147483647 - 1}, Case{"+-1", false, 0}, Case{"4 2", false, 0}}) {
        int value = 0;
        EXPECT_EQ(GUIUtils::TryParseInt(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

class ImGuiLayerTest : public Tests::EngineFixture {};

TEST_F(ImGuiLayerTest, GUIPassDrawsOverTheFrameAndSurvivesAFailingCallback)
{
    // SDL reads this when the video subsystem starts, so it has to be set first. The dummy driver
    // needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The inner block destroys the layer and the window before SDL's video subsystem is shut
        // down, and lets the test check that Current() is null afterwards.
        Engine::WindowOptions options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        Engine::Window window(options);
        ImGuiLayer layer(runtime(), window);
        EXPECT_EQ(ImGuiLayer::Current(), &layer);

        int passes = 0;
        // Declared after the layer, so it is destroyed first and the callbacks are released while
        // the layer still exists.
        Engine::Subscriptions guis;
        guis += layer.AddGUI([&] {
            ++passes;
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(320, 240));
            ImGui::Begin("panel");
            bool changed = false;
            std::string text = "hello";
            GUIUtils::TextField("name", text, changed);
            ImGui::End();
        });
        // Throws between Begin and End, leaving the window open in ImGui. The layer has to recover
        // for the second frame to work: two passes of the first panel and two logged exceptions,
        // one per frame.
        guis += layer.AddGUI([] {
            ImGui::Begin("broken");
            throw std::runtime_error("gui failure");
        });
        for (int i = 0; i < 2; ++i) {
            // The Step belongs between clearing and presenting, so that the GUI is drawn over the
            // black background before the frame is shown.
            window.BeginFrame(Engine::Color::black);
            Step();
            window.Present();
        }
        EXPECT_EQ(passes, 2);
        EXPECT_EQ(logs.Count(Engine::LogType::Exception), 2);

        Engine::Image frame = window.LastFrame();
        int lit = 0;
        // The comparison applies to the sum of the three channels, so each pixel that is not pure
        // black adds 1.
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) lit += frame.At(x, y)[0] + frame.At(x, y)[1] + frame.At(x, y)[2] > 0;
        EXPECT_GT(lit, frame.width * frame.height / 2); // the panel covers the frame
    }
    EXPECT_EQ(ImGuiLayer::Current(), nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
