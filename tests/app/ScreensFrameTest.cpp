/*
 * Drives the game from menu to match, death, results and garage, checking both the state of the
 * screens and the pixels they leave in the last frame. Frames is the motor: it steps the game and
 * presents the picture, and Click and Die run it before they return, so state and picture are up
 * to date for the checks that follow. The Expect helpers sample that picture at places worked out
 * from a control's rect. Tests set ui, and meta where needed, after their first frames, because
 * Die and the path form of Click depend on them.
 */
#include "app/GameSetup.h"

#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/debug/BalanceSettings.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/GameManager.h"
#include "game/meta/Garage/PaintingCell.h"
#include "game/meta/Garage/UIGarageWindow.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/ScreenArt.h"
#include "game/meta/Screens/AdButtonWithProgress.h"
#include "game/meta/Screens/UIGameOverMenu.h"
#include "game/meta/Screens/UILastChanceMenu.h"
#include "game/meta/Screens/UILevelUpWindow.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Screens/UIProfileMenu.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "game/meta/Screens/UITimeGamemodeTimer.h"
#include "game/meta/Screens/UITimeIsUpWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Roadix;

// The whole game as main() builds it, in a window without a screen, driven by mouse clicks on
// its screens; a picture of each screen is kept under ROADIX_SHOTS_DIR when it is set.
class ScreensFrameTest : public Tests::UIFixture {
protected:
    // The order matters: the balance settings are cleared and the arena seed fixed before
    // SetUpGame builds the game, so that a run starts from the same state, and the window is open
    // by then too.
    ScreensFrameTest() : UIFixture(1280, 720)
    {
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        ArenaSeed::Fix(7);
        OpenWindow();
        SetUpGame(runtime());
    }
    // Lifts the fixed seed and clears the balance settings again, so neither carries over into the
    // next test in the process.
    ~ScreensFrameTest() override
    {
        ArenaSeed::Fix(std::nullopt);
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }

    // Frames drawn into the window; the events go to the first.
    void Frames(int count, const std::vector<SDL_Event>& events = {})
    {
        for (int i = 0; i < count; ++i) {
            window->BeginFrame(Engine::Color::black);
            // Later frames get an empty list, so a key or click passed in is delivered once,
            // however many frames are drawn.
            Frame(i == 0 ? events : std::vector<SDL_Event>{});
            window->Present();
        }
    }
    // Presses a button that must be visible in the hierarchy, then draws two frames so that the
    // next check or Shot sees the outcome. The ASSERTs return from this helper alone; the calling
    // test goes on after a failure.
    void Click(const Engine::Ref<Engine::UI::Button>& button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->name();
        // The qualification is needed: the Click overloads of this class hide the inherited one
        // that takes a point.
        UIFixture::Click(CentreOf(button.Get()));
        Frames(2);
    }
    // A key-down for Return, which the menus take as a press of their default button. On the main
    // menu it opens the mode selection.
    static SDL_Event Enter()
    {
        SDL_Event enter{};
        enter.type = SDL_KEYDOWN;
        enter.key.keysym.sym = SDLK_RETURN;
        return enter;
    }
    // Finds the button by its path below the ui transform, for buttons the tests reach by name,
    // and passes it on to the other overload. Needs ui to be set.
    void Click(const std::string& path)
    {
        Engine::Transform* found = ui->transform()->Find(path);
        ASSERT_NE(found, nullptr) << path;
        Click(Engine::Ref<Engine::UI::Button>(found->gameObject()->GetComponent<Engine::UI::Button>()));
    }

    void Shot(const std::string& name)
    {
        const char* dir = std::getenv("ROADIX_SHOTS_DIR");
        // An empty value counts as unset: no folder is made and no picture is written, while the
        // pixel checks run all the same.
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(window->SaveScreenshot((std::filesystem::path(dir) / name).string()));
    }

    // The pixel under a rect's centre, plus an offset, in the last frame.
    std::array<int, 3> PixelAt(const Engine::Component* component, Engine::Vector2 offset = Engine::Vector2(0, 0)) const
    {
        const Engine::Vector2 at = CentreOf(component) + offset;
        const Engine::Image frame = window->LastFrame();
        // UI points count y from the bottom and image rows from the top, so y is turned over: in a
        // frame 720 high, y = 0 reads row 719 and y = 700 reads row 19.
        const std::uint8_t* p = frame.At(static_cast<int>(at.x), frame.height - 1 - static_cast<int>(at.y));
        if (!p) return {-1, -1, -1};
        return {p[0], p[1], p[2]};
    }
    // The button's own fill shows at its centre.
    void ExpectFilled(const Engine::Ref<Engine::UI::Button>& button, Engine::Color color)
    {
        // Off the label, which sits in the middle.
        const Engine::Vector2 size = Engine::UI::RectTransform::Of(button->gameObject())->rect().size();
        // The offset is taken from the centre, where half the size is the edge. On a button of 200
        // x 50 it is 80 right and 15 up, still inside the limits of 100 and 25.
        const auto p = PixelAt(button.Get(), Engine::Vector2(size.x * 0.4f, size.y * 0.3f));
        // Colour channels run from 0 to 1 and pixels from 0 to 255, hence the scaling. The margin
        // of 40 lets the blended picture differ somewhat from the plain fill.
        EXPECT_NEAR(p[0], color.r * 255, 40) << button->name();
        EXPECT_NEAR(p[1], color.g * 255, 40) << button->name();
        EXPECT_NEAR(p[2], color.b * 255, 40) << button->name();
    }
    // A card's light face shows near its top-left corner.
    void ExpectCard(const UIMenuBase& screen)
    {
        Engine::Transform* card = screen.transform()->Find("Card");
        ASSERT_NE(card, nullptr);
        const Engine::Vector2 size = Engine::UI::RectTransform::Of(card->gameObject())->rect().size();
        // 30 units in from the left and 30 down from the top. For a card of 600 x 400 the offset
        // from its centre is (-270, 170).
        const auto p = PixelAt(card, Engine::Vector2(-size.x / 2 + 30, size.y / 2 - 30));
        for (int c : p) EXPECT_GT(c, 220) << screen.name();
    }
    // Dark ink is drawn inside a label's rect.
    void ExpectInk(const Engine::Ref<Engine::UI::Text>& label)
    {
        // One copy of the frame serves the whole scan; the loops then run from corner 0,
        // bottom-left, to corner 2, top-right.
        const Engine::Image frame = window->LastFrame();
        const auto corners = Engine::UI::RectTransform::Of(label->gameObject())->GetWorldCorners();
        int dark = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x)
                if (const std::uint8_t* p = frame.At(x, frame.height - 1 - y); p && p[0] + p[1] + p[2] < 200) ++dark;
        // Dark means that the three channels add up to less than 200. More than 20 such pixels are
        // asked for, so a few stray ones do not pass for text.
        EXPECT_GT(dark, 20) << label->name() << " '" << label->text << "'";
    }

    // Ends the current match with a chosen result. Length and place are set before Car::Die
    // because the windows that follow show them, and the immortal time is cleared first so that it
    // cannot hold off the death. Needs meta to be set and a player car in the arena.
    void Die(float length, int place)
    {
        Car* car = GameManager::instance()->playerCar();
        ASSERT_NE(car, nullptr);
        car->immortalTime = 0;
        car->maxCarLength = length;
        meta->SetPlayerPlace(place);
        car->Die(nullptr);
        Frames(3);
    }

    // The second chance's refuse button, pressed once it shows after its delay.
    void Decline(const Engine::Ref<Engine::UI::Button>& noThanks)
    {
        // Slightly more than two seconds of frames, at about 60 to the second. The button is
        // inactive until its delay has passed, and Click asserts that it is active.
        Frames(125);
        Click(noThanks);
    }
    // The bar's colour a share of its width from its left end.
    std::array<int, 3> BarAt(const Engine::UI::Image& bar, float share) const
    {
        // Share 0 is the left end and 1 the right, while PixelAt counts from the centre: share 0.9
        // becomes 0.4 of the width to the right, share 0.2 becomes 0.3 to the left.
        const float width = Engine::UI::RectTransform::Of(bar.gameObject())->rect().size().x;
        return PixelAt(&bar, Engine::Vector2(width * (share - 0.5f), 0));
    }
    // True when the three channels are each less than 40 away from the colour. It returns a result
    // instead of failing the test, so a check can also ask for a colour to be absent.
    static bool Near(const std::array<int, 3>& p, Engine::Color color)
    {
        return std::abs(p[0] - color.r * 255) < 40 && std::abs(p[1] - color.g * 255) < 40 &&
               std::abs(p[2] - color.b * 255) < 40;
    }

    // Borrowed from the scene, not owned. They stay null until a test looks them up, which it can
    // do once the game has run its first frames.
    UIManager* ui = nullptr;
    PlayerMeta* meta = nullptr;
};

// One long run in which later steps build on earlier ones: the experience added before the first
// death brings up the level-up window after the second, and the two results add up on the profile.
TEST_F(ScreensFrameTest, TheFlowByItsButtonsWithAPictureOfEachScreen)
{
    Frames(30);
    Engine::GameObject* screens = Engine::GameObject::Find("Screens");
    ASSERT_NE(screens, nullptr);
    ui = screens->GetComponent<UIManager>();
    ASSERT_NE(ui, nullptr);
    meta = ui->playerMeta;
    ASSERT_NE(meta, nullptr);

    // The main menu over the background game.
    ASSERT_TRUE(ui->mainMenu->visible);
    Shot("screen-main-menu.png");
    ExpectFilled(ui->mainMenu->defaultButton, ScreenArt::kMainButton);
    // The garage preview of the saved skin between the title and the play button, on the
    // stage's dark backdrop.
    ASSERT_TRUE(ui->mainMenu->previewImage->gameObject()->activeInHierarchy());
    {
        const Engine::Vector2 size = Engine::UI::RectTransform::Of(ui->mainMenu->previewImage->gameObject())->rect().size();
        // Four units inside the bottom-left corner, where the car does not reach and the backdrop
        // shows.
        const auto corner = PixelAt(ui->mainMenu->previewImage.Get(), Engine::Vector2(-size.x / 2 + 4, -size.y / 2 + 4));
        EXPECT_LT(corner[0], 60);
        EXPECT_LT(corner[2], 80);
        // The car itself, in its saved colour, in the middle.
        const auto middle = PixelAt(ui->mainMenu->previewImage.Get(), Engine::Vector2(0, -size.y / 8));
        // The sample lies an eighth of the height below the centre. A sum above 300 is far
        // brighter than the backdrop, so an empty stage would fail here.
        EXPECT_GT(middle[0] + middle[1] + middle[2], 300);
    }
    // The button's first child carries its label.
    ExpectInk(Engine::Ref<Engine::UI::Text>(ui->transform()->Find("SafeArea/MainMenu/ButtonsPanel/ProfileButton")
                                                ->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()));

    Click(ui->mainMenu->defaultButton);
    ASSERT_TRUE(ui->selectGameModeWindow->visible);
    Shot("screen-mode-selection.png");
    ExpectCard(*ui->selectGameModeWindow);
    ExpectFilled(ui->selectGameModeWindow->infinityModeButton, ScreenArt::kMainButton);
    ExpectFilled(ui->selectGameModeWindow->timeModeButton, ScreenArt::kSecondButton);

    Click(ui->selectGameModeWindow->infinityModeButton);
    ASSERT_NE(GameManager::instance()->playerCar(), nullptr);
    Frames(30);
    Shot("screen-match.png");
    EXPECT_EQ(ui->topScreen(), nullptr);

    // Added during the match, but the level-up window does not appear at the death or on a retry:
    // it waits for the way back to the menu.
    meta->AddExp(2); // enough for level 2
    Die(42.6f, 3);
    UILastChanceMenu& lastChance = *ui->lastChanceWindow;
    ASSERT_TRUE(lastChance.visible);
    Shot("screen-last-chance.png");
    ExpectCard(lastChance);
    EXPECT_EQ(lastChance.countdownText->text, "5");
    ExpectInk(lastChance.countdownText);
    ExpectFilled(lastChance.buyForCoinsButton, ScreenArt::kMainButton);
    ExpectFilled(lastChance.adButton->button, ScreenArt::kSecondButton);
    EXPECT_FALSE(lastChance.noThanksButton->gameObject()->activeSelf());
    // The bar is full at first; after 2 s its right part shows the track.
    EXPECT_TRUE(Near(BarAt(*lastChance.progressBar, 0.9f), ScreenArt::kMainButton));
    Frames(125);
    // The bar empties towards its left end, so a point at 0.2 is still filled while one at 0.9
    // already lies on the track.
    EXPECT_TRUE(Near(BarAt(*lastChance.progressBar, 0.2f), ScreenArt::kMainButton));
    EXPECT_FALSE(Near(BarAt(*lastChance.progressBar, 0.9f), ScreenArt::kMainButton));
    Shot("screen-last-chance-refuse.png");
    ExpectFilled(lastChance.noThanksButton, ScreenArt::kPlainButton);
    Click(lastChance.noThanksButton);
    ASSERT_TRUE(ui->gameOverWindow->visible);
    Shot("screen-game-over.png");
    ExpectCard(*ui->gameOverWindow);
    // The length of 42.6 is cut to whole units, not rounded, or this would read 43.
    EXPECT_EQ(ui->gameOverWindow->carLength->text, "42");
    EXPECT_EQ(ui->gameOverWindow->playerPlace->text, "3");
    ExpectInk(ui->gameOverWindow->carLength);
    ExpectInk(ui->gameOverWindow->playerPlace);
    ExpectFilled(ui->gameOverWindow->tryAgainButton, ScreenArt::kMainButton);
    ExpectFilled(ui->gameOverWindow->shareButton, ScreenArt::kSecondButton);

    Click(ui->gameOverWindow->shareButton);
    // Sharing puts the text on the clipboard, with the same whole-number score as the window shows
    // and the game's link on its own line, and leaves the window open.
    EXPECT_EQ(Engine::Clipboard::GetText(), "Try to become the longest car!\nMy score last score is: 42!\n" +
                                                HalvornTools::Share::ShareSettings::gameLink());
    EXPECT_TRUE(ui->gameOverWindow->visible);

    Click(ui->gameOverWindow->tryAgainButton);
    ASSERT_NE(GameManager::instance()->playerCar(), nullptr);
    EXPECT_FALSE(ui->gameOverWindow->visible);
    Frames(10);
    // A longer run than the first, so that the best result on the profile has to change from 42 to
    // 57.
    Die(57.9f, 1);
    Decline(ui->lastChanceWindow->noThanksButton);
    ASSERT_TRUE(ui->gameOverWindow->visible);

    // Back to the menu: the level-up window comes first.
    Click(ui->gameOverWindow->menuButton);
    ASSERT_TRUE(ui->levelUpWindow->visible);
    EXPECT_FALSE(ui->mainMenu->visible);
    Shot("screen-level-up.png");
    ExpectCard(*ui->levelUpWindow);
    EXPECT_EQ(ui->levelUpWindow->levelText->text, "2");
    ExpectFilled(ui->levelUpWindow->defaultButton, ScreenArt::kMainButton);
    Click(ui->levelUpWindow->defaultButton);
    EXPECT_EQ(meta->Level(), 2);
    ASSERT_TRUE(ui->mainMenu->visible);

    Click("SafeArea/MainMenu/ButtonsPanel/ProfileButton");
    ASSERT_TRUE(ui->profileMenu->visible);
    Shot("screen-profile.png");
    ExpectCard(*ui->profileMenu);
    EXPECT_EQ(ui->profileMenu->nicknameText->text, "Player");
    EXPECT_EQ(ui->profileMenu->bestResultText->text, "57");
    // The whole-number results are added, 42 + 57 = 99. Summing the raw lengths first would give
    // 42.6 + 57.9 = 100.5 and show 100.
    EXPECT_EQ(ui->profileMenu->totalText->text, "99");
    EXPECT_EQ(ui->profileMenu->gamesPlayedText->text, "2");
    ExpectInk(ui->profileMenu->bestResultText);
    ExpectInk(ui->profileMenu->nicknameText);
    Click(ui->profileMenu->closeButton);
    EXPECT_FALSE(ui->profileMenu->visible);

    // The game's settings window is there: the menu offers it.
    EXPECT_TRUE(UIMainMenu::SettingsWindowAvailable());
    EXPECT_TRUE(ui->transform()->Find("SafeArea/MainMenu/ButtonsPanel/SettingsButton")->gameObject()->activeSelf());

    // Called directly, since nothing in this flow earns a reward. Refusing it must lead back to
    // the main menu.
    ui->ShowRewardWindow(50);
    Frames(2);
    Shot("screen-reward.png");
    ExpectCard(*ui->rewardWindow);
    ExpectInk(ui->rewardWindow->rewardAmountText);
    Click(ui->rewardWindow->noThanksButton);
    EXPECT_TRUE(ui->mainMenu->visible);
}

// The screens keep to their anchors when the window changes shape.
TEST_F(ScreensFrameTest, AResizedWindowKeepsTheMenuAndTheCardsInView)
{
    Frames(5);
    ui = Engine::GameObject::Find("Screens")->GetComponent<UIManager>();
    // Goes from a wide window to a square one while the game runs; the frames after it let the
    // layout follow before positions are read.
    ASSERT_TRUE(window->SetSize(900, 900));
    Frames(5);
    Shot("screen-main-menu-900.png");
    for (const char* path : {"SafeArea/MainMenu/ButtonsPanel/PlayButton",
            "SafeArea/MainMenu/ButtonsPanel/ProfileButton"}) {
        // Corner 0 gives the left and bottom edges and corner 2 the right one, compared with the
        // new width of 900.
        const auto corners = Engine::UI::RectTransform::Of(ui->transform()->Find(path)->gameObject())->GetWorldCorners();
        EXPECT_GE(corners[0].x, 0) << path;
        EXPECT_LE(corners[2].x, 900) << path;
        EXPECT_GE(corners[0].y, 0) << path;
    }
    ExpectFilled(ui->mainMenu->defaultButton, ScreenArt::kMainButton);
    // The key is handled in the first of the two frames, and the second draws the screen it
    // opened.
    Frames(2, {Enter()});
    ASSERT_TRUE(ui->selectGameModeWindow->visible);
    Shot("screen-mode-selection-900.png");
    ExpectCard(*ui->selectGameModeWindow);
    ExpectFilled(ui->selectGameModeWindow->timeModeButton, ScreenArt::kSecondButton);
}

TEST_F(ScreensFrameTest, TheTimedMatchShowsItsCountdownAtTheTop)
{
    Frames(5);
    ui = Engine::GameObject::Find("Screens")->GetComponent<UIManager>();
    Frames(2, {Enter()});
    Click(ui->selectGameModeWindow->timeModeButton);
    ASSERT_NE(GameManager::instance()->playerCar(), nullptr);
    GameManager::instance()->playerCar()->immortalTime = 1000; // the picture is of a running match
    Frames(30);
    ASSERT_NE(GameManager::instance()->playerCar(), nullptr);
    Shot("screen-timed-match.png");
    Engine::UI::Text* timer = ui->uiTimeGamemodeTimer->timerText.Get();
    ASSERT_TRUE(timer->gameObject()->activeInHierarchy());
    EXPECT_EQ(timer->text, "6:00"); // 359.5 s left, shown rounded up
    // White figures inside the label's rect at the top of the screen.
    const Engine::Image frame = window->LastFrame();
    const auto corners = Engine::UI::RectTransform::Of(timer->gameObject())->GetWorldCorners();
    // Corner 0 is the lower edge, so the whole label has to sit above y = 620, within the top 100
    // pixels.
    EXPECT_GT(corners[0].y, 720 - 100);
    int white = 0;
    for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x)
            if (const std::uint8_t* p = frame.At(x, frame.height - 1 - y); p && p[0] > 230 && p[1] > 230 && p[2] > 230)
                ++white;
    EXPECT_GT(white, 30);

    // The clock's end offers its own second chance over the match.
    GameManager::instance()->OnTimeGameModeTimeIsUp();
    // The time-up handler was called directly, which spares the test from playing out six minutes.
    // These frames let the window open and be drawn.
    Frames(3);
    UITimeIsUpWindow& timeIsUp = *ui->timeIsUpWindow;
    ASSERT_TRUE(timeIsUp.visible);
    Shot("screen-time-is-up.png");
    ExpectCard(timeIsUp);
    EXPECT_EQ(timeIsUp.timerLabel->text, "15");
    ExpectInk(timeIsUp.timerLabel);
    ExpectInk(timeIsUp.carSizeLabel);
    ExpectInk(timeIsUp.placeLabel);
    ExpectFilled(timeIsUp.adButton->button, ScreenArt::kSecondButton);
    EXPECT_TRUE(Near(BarAt(*timeIsUp.progressBar, 0.9f), ScreenArt::kMainButton));
    // This window holds back its refuse button as the other second chance does, so the same wait
    // serves, and refusing again leads to the game-over window.
    Decline(timeIsUp.noThanksButton);
    EXPECT_TRUE(ui->gameOverWindow->visible);
}

// The garage from the menu's button: the car preview on the left, the paint cells in their
// colours (the saved one framed, the others dimmed) and the tuning rows on the right.
TEST_F(ScreensFrameTest, TheGarageShowsThePreviewTheCellsAndTheTuningRows)
{
    Frames(30);
    Engine::GameObject* screens = Engine::GameObject::Find("Screens");
    ASSERT_NE(screens, nullptr);
    ui = screens->GetComponent<UIManager>();
    ASSERT_NE(ui, nullptr);
    Click("SafeArea/MainMenu/ButtonsPanel/GarageButton");
    UIGarageWindow* garage = ui->garageWindow;
    ASSERT_TRUE(garage->visible);
    Frames(3);
    Shot("screen-garage.png");
    ExpectFilled(garage->chooseButton, ScreenArt::kSecondButton);
    // The preview stage's dark backdrop in the preview's corner, the car in its middle.
    const Engine::Vector2 size = Engine::UI::RectTransform::Of(garage->previewImage->gameObject())->rect().size();
    const auto corner = PixelAt(garage->previewImage.Get(), Engine::Vector2(-size.x / 2 + 4, -size.y / 2 + 4));
    EXPECT_LT(corner[0], 60);
    const auto middle = PixelAt(garage->previewImage.Get(), Engine::Vector2(0, -size.y / 8));
    EXPECT_GT(middle[0] + middle[1] + middle[2], 300);
    // Each cell shows its palette colour, full on the owned one and dimmed on the others.
    const int saved = garage->selectedColor;
    // A sample from across the palette plus the saved cell. If the saved index is one of the four
    // fixed ones, that cell is merely checked twice.
    for (int i : {0, 5, 12, 20, saved}) {
        const PaintingCell& cell = *garage->paintingCells.at(static_cast<std::size_t>(i));
        const auto p = PixelAt(cell.image.Get(), Engine::Vector2(-12, -12));
        // A locked cell is drawn at 0.45 of its colour: a full channel of 255 is expected near 115
        // there, and at 255 on an owned cell.
        const float dim = cell.locked ? 0.45f : 1.0f;
        EXPECT_NEAR(p[0], cell.CarColor.color.r * 255 * dim, 40) << i;
        EXPECT_NEAR(p[1], cell.CarColor.color.g * 255 * dim, 40) << i;
        EXPECT_NEAR(p[2], cell.CarColor.color.b * 255 * dim, 40) << i;
    }
    // The saved cell's gold frame shows round its swatch.
    const PaintingCell& framed = *garage->paintingCells.at(static_cast<std::size_t>(saved));
    // 29 units above the centre is past the swatch and on its frame. Gold reads as strong red and
    // green with little blue, which the three limits below express.
    const auto frame = PixelAt(framed.image.Get(), Engine::Vector2(0, 29));
    EXPECT_GT(frame[0], 200);
    EXPECT_GT(frame[1], 170);
    EXPECT_LT(frame[2], 120);
}

} // namespace
