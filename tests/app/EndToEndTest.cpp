#include "GameWindowFixture.h"

#include "HalvornTools/ECSGame/DebugPages/ECSDebugPages.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "HalvornTools/GDPR/GDPRWindow.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/interface/Window.h"
#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/services/Ads/AdsManager.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKSettings.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "HalvornTools/services/Analytics/AnalyticsManager.h"
#include "HalvornTools/services/Analytics/AnalyticsSource.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarGameTimeController.h"
#include "game/meta/CarRoot.h"
#include "game/meta/ChestController.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Garage/PaintingCell.h"
#include "game/meta/Garage/UIGarageWindow.h"
#include "game/meta/Garage/UITuningPanel.h"
#include "game/meta/Garage/UITuningSlider.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UIBaseQuest.h"
#include "game/meta/Quests/UIQuestManager.h"
#include "game/meta/RateUs/RateStar.h"
#include "game/meta/RateUs/UIRateUsWindow.h"
#include "game/meta/Screens/AdButtonWithProgress.h"
#include "game/meta/Screens/UIChestButton.h"
#include "game/meta/Screens/UIChestWindow.h"
#include "game/meta/Screens/UIGameOverMenu.h"
#include "game/meta/Screens/UILastChanceMenu.h"
#include "game/meta/Screens/UILevelUpWindow.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Screens/UIProfileMenu.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "game/meta/Screens/UIQuestChestWindow.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "game/meta/Screens/UITimeGamemodeTimer.h"
#include "game/meta/Screens/UITimeIsUpWindow.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/AppMetrica.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/sdk/EventLog.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Roadix;
using HalvornTools::ECSGame::DataMigration::FieldMap;
using HalvornTools::ECSGame::DataMigration::UnversionedWorldData;
using Json = nlohmann::ordered_json;

// The game's world file read back with the save module's own name-keyed reader, so the checks
// see what a later run of the game would load.
class SavedWorld {
public:
    explicit SavedWorld(const std::filesystem::path& path)
        : world_(UnversionedWorldData::LoadVersionIndependant(path.string()))
    {
    }
    bool loaded() const { return world_.has_value(); }

    // The first saved component of that type's full name.
    const FieldMap* Component(const std::string& type) const
    {
        if (!world_) return nullptr;
        for (const auto& entity : world_->entities)
            if (const FieldMap* found = entity.components.Find(type)) return found;
        return nullptr;
    }
    const std::vector<FieldMap>* Buffer(const std::string& type) const
    {
        if (!world_) return nullptr;
        for (const auto& entity : world_->entities)
            if (const auto* found = entity.buffers.Find(type)) return found;
        return nullptr;
    }
    template <class T>
    T Field(const std::string& type, const std::string& field) const
    {
        return Value<T>(Component(type), field);
    }
    template <class T>
    static T Value(const FieldMap* record, const std::string& field)
    {
        if (!record) throw std::runtime_error("no saved record with " + field);
        const auto* value = record->Find(field);
        const T* typed = value ? value->GetIf<T>() : nullptr;
        if (!typed) throw std::runtime_error("no saved field " + field + " of the expected type");
        return *typed;
    }

    int GamesPlayed() const { return Field<std::int32_t>("Roadix.CarStats", "GamesPlayed"); }
    int TotalDeaths() const { return Field<std::int32_t>("Roadix.CarStats", "TotalDeaths"); }
    double Coins() const { return Field<double>("HalvornTools.ECSGame.Player.Money.PlayerMoney", "amount"); }
    std::int64_t FreeChestTimestamp() const
    {
        return Field<std::int64_t>("Roadix.ChestController+Chest", "remainingTimestamp");
    }

private:
    std::optional<UnversionedWorldData> world_;
};

// The whole game from its first launch, played as a player does: clicks at the buttons'
// centres and keys, as real SDL events through the window's queue, on the manual clock. Each
// step is checked in what the game writes: the world save, the preference file and the
// analytics back end's event file, all in the test's own data folder. With ROADIX_SHOTS_DIR
// set a picture of every screen is kept.
class EndToEndTest : public Tests::GameWindowFixture {
protected:
    EndToEndTest()
    {
        Engine::Input::Current().SetTouchSupported(false);
        Engine::Application::SetUrlOpener([this](const std::string& url) {
            openedUrls.push_back(url);
            return true;
        });
        // Consent is asked for in this run, as a player inside the EU is asked.
        HalvornTools::Ads::MaxSDKSettings::instance().conscentInDevBuild =
            HalvornTools::Ads::ConscentAppliementOption::Applied;
        DrawOnlyForPictures();
        Frame();
        screens = Engine::Object::FindObjectOfType<UIManager>();
    }
    ~EndToEndTest() override
    {
        Engine::Application::SetUrlOpener(nullptr);
        Engine::Input::Current().SetTouchSupported(std::nullopt);
        ForgetProcess();
    }

    // The arena's 3D drawing is most of a frame's cost and nothing the flow depends on: the
    // cameras draw only the frames that are kept as pictures (the interface draws always).
    void DrawOnlyForPictures()
    {
        runtime().RemoveRenderHook(runtime().FindRenderHook(Engine::SceneRendering::kHookName));
    }
    // A frame drawn whole, kept under $ROADIX_SHOTS_DIR when pictures are asked for; drawn
    // either way, so that the flow runs the same frames with and without pictures.
    void Shot(const std::string& name)
    {
        Engine::SceneRendering::Install(runtime());
        Frame();
        DrawOnlyForPictures();
        GameWindowFixture::Shot(name);
    }

    // What a new process of the game would start without: the services' statics.
    static void ForgetProcess()
    {
        HalvornTools::GDPR::GDPRWindow::ForgetRun();
        HalvornTools::Ads::MaxSDKSettings::ResetInstance();
        HalvornTools::Ads::AdsManager<>::ForgetAdsSourceSDK();
        HalvornTools::Analytics::AnalyticsSource::DestroyAll();
        HalvornTools::Analytics::AnalyticsManager::Reset();
        Sdk::AppMetrica::Instance().Reset();
        Sdk::MaxSdk::Instance().Reset();
        CarsAnalytics::isWatchedSent = false;
        CarsAnalytics::levelStartTime = 0;
        CarsAnalytics::gameMode.clear();
    }

    // One frame of dt seconds: the window's events into the input, then the engine's step,
    // drawn into the window.
    void Frame(float dt = 1.0f / 60.0f)
    {
        window->PollEvents(Engine::Input::Current());
        window->BeginFrame(Engine::Color::black);
        Step(dt);
        window->Present();
    }
    void Frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
    // Frames of dt until the condition holds or seconds of game clock have gone.
    bool FramesUntil(const std::function<bool()>& done, float seconds, float dt = 1.0f / 60.0f)
    {
        for (float t = 0; t < seconds; t += dt) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    // Bottom-left based point to the window's top-left based pixel.
    static void PushMouse(Uint32 type, Engine::Vector2 at)
    {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = static_cast<int>(at.x);
        motion.motion.y = kHeight - static_cast<int>(at.y);
        Push(motion);
        SDL_Event button{};
        button.type = type;
        button.button.button = SDL_BUTTON_LEFT;
        button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        button.button.x = motion.motion.x;
        button.button.y = motion.motion.y;
        Push(button);
    }
    void ClickAt(Engine::Vector2 at)
    {
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
        Frame();
    }
    static Engine::Vector2 CentreOf(const Engine::Component* component)
    {
        const auto corners = Engine::UI::RectTransform::Of(component->gameObject())->GetWorldCorners();
        return Engine::Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
    }
    void Click(const Engine::Component* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->name();
        ClickAt(CentreOf(button));
    }
    template <class T>
    void Click(const Engine::Ref<T>& button)
    {
        Click(static_cast<const Engine::Component*>(button.Get()));
    }
    // A button by its path under a scene object.
    void Click(Engine::Transform* under, const std::string& path)
    {
        ASSERT_NE(under, nullptr);
        Engine::Transform* found = under->Find(path);
        ASSERT_NE(found, nullptr) << path;
        Click(found->gameObject()->GetComponent<Engine::UI::Button>());
    }
    void Key(SDL_Keycode key)
    {
        SDL_Event down{};
        down.type = SDL_KEYDOWN;
        down.key.keysym.sym = key;
        Push(down);
        Frame();
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.sym = key;
        Push(up);
        Frame();
    }

    std::filesystem::path dataDir() const { return Engine::Files::persistentDataPath(); }
    SavedWorld Saved() const { return SavedWorld(dataDir() / "SaveWorld.dat"); }
    static Json PrefsFile()
    {
        std::ifstream in(Engine::PlayerPrefs::filePath());
        if (!in) return Json::object();
        return Json::parse(in, nullptr, false);
    }
    // The analytics back end's events, in order, after a frame for the hub to pass them on.
    std::vector<Json> Events()
    {
        Frame();
        std::vector<Json> events;
        for (auto& line : Sdk::EventLog::Read(dataDir() / "events-appmetrica.jsonl"))
            if (line.contains("event")) events.push_back(line);
        return events;
    }
    // The last event of that name (null when none).
    Json Last(const std::string& name)
    {
        Json found;
        for (auto& event : Events())
            if (event["event"] == name) found = event;
        return found;
    }
    int Count(const std::string& name)
    {
        int count = 0;
        for (auto& event : Events())
            if (event["event"] == name) ++count;
        return count;
    }

    Car* Player() const { return GameManager::instance() ? GameManager::instance()->playerCar() : nullptr; }
    // The undriven car runs into the border or another car; the second chance follows.
    void CrashIntoTheBorder()
    {
        ASSERT_NE(Player(), nullptr);
        ASSERT_TRUE(FramesUntil([&] { return screens->lastChanceWindow->visible; }, 60, 1.0f / 30.0f))
            << "the player's car never crashed";
    }
    // A rewarded mock ad watched to its end by its own button.
    void WatchTheAd()
    {
        HalvornTools::Ads::RewardedNativeWindow* ad = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] { return (ad = Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>()) != nullptr; },
            3))
            << "no ad came";
        Frames(2);
        Shot("screen-ad.png");
        Click(ad->debugCompleteInstantly);
        ASSERT_TRUE(FramesUntil(
            [&] { return Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>() == nullptr; }, 3));
        Frames(2);
    }

    // The first launch up to the main menu: the consent window, accepted.
    void AcceptConsent()
    {
        ASSERT_TRUE(FramesUntil([] { return HalvornTools::GDPR::GDPRWindow::instance() &&
                                            HalvornTools::GDPR::GDPRWindow::instance()->shown(); },
                                2))
            << "consent was never asked";
        Frames(2);
        Shot("screen-consent.png");
        Click(HalvornTools::GDPR::GDPRWindow::instance()->transform(), "Window/Accept");
        EXPECT_FALSE(HalvornTools::GDPR::GDPRWindow::instance()->shown());
        EXPECT_EQ(Engine::PlayerPrefs::GetString("GDPRAccepted"), "Accepted");
    }

    // The first object of that name under a transform, at any depth.
    static Engine::Component* Named(Engine::Transform* under, const std::string& name)
    {
        for (int i = 0; i < under->childCount(); ++i) {
            Engine::Transform* child = under->GetChild(i);
            if (child->gameObject()->name() == name) return child;
            if (Engine::Component* found = Named(child, name)) return found;
        }
        return nullptr;
    }

    UIManager* screens = nullptr;
    std::vector<std::string> openedUrls;
};

TEST_F(EndToEndTest, FirstLaunchConsentFreeChestAndAnEndlessMatchWithBothSecondChances)
{
    ASSERT_NE(screens, nullptr);
    AcceptConsent();
    Frames(5);
    ASSERT_TRUE(screens->mainMenu->visible);
    Shot("screen-main-menu.png");
    // The first frame saved a fresh world.
    {
        const SavedWorld saved = Saved();
        ASSERT_TRUE(saved.loaded());
        EXPECT_EQ(saved.GamesPlayed(), 0);
        EXPECT_EQ(saved.Coins(), 0);
    }

    // The free chest: its window, the reward window, the coins counted in.
    UIChestButton* freeChest = screens->returnBonusButton;
    Click(freeChest->chestButton);
    ASSERT_TRUE(screens->chestWindow->visible);
    Shot("screen-free-chest.png");
    Click(screens->chestWindow->openButton);
    ASSERT_TRUE(screens->rewardWindow->visible);
    EXPECT_EQ(screens->rewardWindow->rewardAmountText->text, "You got a reward 50 coins!");
    Shot("screen-reward.png");
    Click(screens->rewardWindow->noThanksButton);
    ASSERT_TRUE(screens->mainMenu->visible);
    FramesUntil([&] { return screens->playerMeta->CoinsCount() == 100; }, 5);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), 100);
    EXPECT_EQ(freeChest->remainingTime->text.rfind("23 h", 0), 0u) << freeChest->remainingTime->text;

    // The debug panel by three clicks in the top-left corner; its money page makes 1000 coins.
    auto* panel = HalvornTools::DebugTools::DebugPanel::instance().Get();
    ASSERT_NE(panel, nullptr);
    for (int i = 0; i < 3; ++i) ClickAt(Engine::Vector2(20, kHeight - 20));
    ASSERT_TRUE(panel->shown());
    Click(Named(panel->transform(), "ECSTabButton"));
    auto* money = Engine::Object::FindObjectOfType<HalvornTools::ECSGame::PlayerMoneyDebugView>();
    ASSERT_NE(money, nullptr);
    Frames(2);
    Shot("screen-debug-panel.png");
    Click(money->x10);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), 1000);
    for (int i = 0; i < 3; ++i) ClickAt(Engine::Vector2(20, kHeight - 20));
    EXPECT_FALSE(panel->shown());

    // A short food quest, as a tester sets it in the quests' balance, so that this match
    // completes it.
    auto* questBalance = Engine::Object::FindObjectOfType<QuestsSettings>(true);
    ASSERT_NE(questBalance, nullptr);
    questBalance->MaxFoodCount = 3;

    // Play, the mode selection, the endless mode.
    Click(screens->mainMenu->defaultButton);
    ASSERT_TRUE(screens->selectGameModeWindow->visible);
    Shot("screen-mode-selection.png");
    Click(screens->selectGameModeWindow->infinityModeButton);
    ASSERT_NE(Player(), nullptr);
    EXPECT_FALSE(screens->mainMenu->visible);
    {
        const Json start = Last("level_start");
        ASSERT_FALSE(start.is_null());
        EXPECT_EQ(start["params"]["level_type"], "infinity");
        EXPECT_EQ(start["params"]["level_count"], 1);
        EXPECT_TRUE(start["params"].contains("skin_name"));
        EXPECT_TRUE(start["params"].contains("level_name"));
    }
    // The first quest of the run starts with the car.
    Frames(30);
    auto* quests = Engine::Object::FindObjectOfType<UIQuestManager>(true);
    ASSERT_NE(quests, nullptr);
    ASSERT_NE(quests->currentQuest(), nullptr);
    Engine::Ref<UIBaseQuest> quest(quests->currentQuest());
    EXPECT_EQ(quest->captionText->text, "Collect 3 parts");
    EXPECT_TRUE(quests->currentQuest()->isStarted);
    Shot("screen-match.png");
    // HUD: the scoreboard, the push lines and the booster icons are checked here once the
    // match's heads-up display is in the game.

    // The first crash: the second chance, paid with 250 coins. The car picked up the odd coin
    // on its way.
    CrashIntoTheBorder();
    UILastChanceMenu& lastChance = *screens->lastChanceWindow;
    Frames(2);
    Shot("screen-last-chance.png");
    {
        // The death saved the world at once.
        const SavedWorld saved = Saved();
        EXPECT_EQ(saved.GamesPlayed(), 1);
        EXPECT_EQ(saved.TotalDeaths(), 1);
        EXPECT_GE(saved.Coins(), 1000);
        EXPECT_EQ(saved.Coins(), screens->playerMeta->CoinsCount());
        EXPECT_GT(saved.FreeChestTimestamp(), 0);
    }
    const int coinsBeforePaying = screens->playerMeta->CoinsCount();
    Click(lastChance.buyForCoinsButton);
    EXPECT_FALSE(lastChance.visible);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), coinsBeforePaying - 250);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("continue_count"), 1);

    // The second crash: the second chance for a watched ad.
    CrashIntoTheBorder();
    EXPECT_EQ(Saved().Coins(), screens->playerMeta->CoinsCount());
    EXPECT_GE(Saved().Coins(), coinsBeforePaying - 250);
    EXPECT_EQ(Saved().TotalDeaths(), 2);
    ASSERT_TRUE(FramesUntil([&] { return lastChance.adButton->button->interactable(); }, 1));
    Click(lastChance.adButton->button);
    WatchTheAd();
    EXPECT_FALSE(lastChance.visible);
    ASSERT_NE(Player(), nullptr);
    {
        const Json watched = Last("video_ads_watch");
        ASSERT_FALSE(watched.is_null());
        EXPECT_EQ(watched["params"]["placement"], "get_last_chance");
        EXPECT_EQ(watched["params"]["result"], "watched");
        EXPECT_EQ(watched["params"]["ad_type"], "rewarded");
    }
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("continue_count"), 2);

    // The third crash: the countdown runs out, the game is over.
    CrashIntoTheBorder();
    ASSERT_TRUE(FramesUntil([&] { return screens->gameOverWindow->visible; }, 6, 0.1f));
    Frames(2);
    Shot("screen-game-over.png");
    {
        const Json finish = Last("level_finish");
        ASSERT_FALSE(finish.is_null());
        EXPECT_EQ(finish["params"]["result"], "lose");
        EXPECT_EQ(finish["params"]["level_type"], "infinity");
        EXPECT_EQ(finish["params"]["level_count"], 1);
        EXPECT_EQ(finish["params"]["continue"], 2);
    }
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("continue_count"), 0);
    // Each second chance resumed the quest, which counted the food the car ate and completed:
    // the quest chest is earned.
    EXPECT_FALSE(quest) << "a completed quest leaves the match";
    EXPECT_TRUE(CarRoot::instance()->questChest->ChesIsAvailable());
    const std::string length = screens->gameOverWindow->carLength->text;

    // Share puts the score and the link on the clipboard; the screen stays.
    Click(screens->gameOverWindow->shareButton);
    EXPECT_EQ(Engine::Clipboard::GetText(), "Try to become the longest car!\nMy score last score is: " + length + "!\n" +
                                                HalvornTools::Share::ShareSettings::gameLink());
    EXPECT_EQ(Count("results_shared"), 1);
    EXPECT_TRUE(screens->gameOverWindow->visible);

    // Try again: a new endless match at once.
    Click(screens->gameOverWindow->tryAgainButton);
    ASSERT_NE(Player(), nullptr);
    EXPECT_FALSE(screens->gameOverWindow->visible);
    EXPECT_EQ(Count("try_again"), 1);
    EXPECT_EQ(Last("level_start")["params"]["level_count"], 2);
    EXPECT_EQ(Last("level_start")["params"]["level_type"], "infinity");

    // This time the player refuses the second chance.
    CrashIntoTheBorder();
    EXPECT_EQ(Saved().GamesPlayed(), 2);
    ASSERT_TRUE(FramesUntil([&] { return lastChance.noThanksButton->gameObject()->activeInHierarchy(); }, 3));
    Click(lastChance.noThanksButton);
    ASSERT_TRUE(screens->gameOverWindow->visible);
    EXPECT_EQ(Last("level_finish")["params"]["continue"], 0);
    Click(screens->gameOverWindow->menuButton);
    if (screens->levelUpWindow->visible) {
        Shot("screen-level-up.png");
        Click(screens->levelUpWindow->defaultButton);
    }
    ASSERT_TRUE(FramesUntil([&] { return screens->mainMenu->visible; }, 1));

    // The profile shows the lifetime statistics.
    Click(screens->transform(), "SafeArea/MainMenu/ButtonsPanel/ProfileButton");
    ASSERT_TRUE(screens->profileMenu->visible);
    Shot("screen-profile.png");
    EXPECT_EQ(screens->profileMenu->gamesPlayedText->text, "2");
    EXPECT_EQ(screens->profileMenu->deathsText->text, std::to_string(Saved().TotalDeaths()));
    EXPECT_EQ(Count("profile_opened"), 1);
    // Escape is the shown screen's close key.
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(screens->profileMenu->visible);

    // The settings window: sound and music switched off, stored in the preferences; the
    // vibration switch reads off on a machine that cannot vibrate.
    Click(screens->transform(), "SafeArea/MainMenu/ButtonsPanel/SettingsButton");
    auto* settingsWindow = HalvornTools::UI::Window::Get<HalvornTools::SettingsWindow>();
    ASSERT_NE(settingsWindow, nullptr);
    ASSERT_TRUE(settingsWindow->shown());
    EXPECT_EQ(Count("settings_opened"), 1);
    Engine::Transform* sound = settingsWindow->transform()->Find("Window/AudioToggle");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->Find("On")->gameObject()->activeSelf());
    EXPECT_TRUE(settingsWindow->transform()->Find("Window/VibrationToggle/Off")->gameObject()->activeSelf());
    Frames(2);
    Shot("screen-settings.png");
    Click(sound->gameObject()->GetComponent<Engine::UI::Button>());
    EXPECT_TRUE(sound->Find("Off")->gameObject()->activeSelf());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SoundOn", 1), 0);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("MusicOn", 1), 0);
    Click(settingsWindow->transform(), "Window/CloseButton");
    EXPECT_FALSE(settingsWindow->shown());

    // The quest chest: locked for three hours, opened at once for an ad.
    UIQuestChestButton* questChest = screens->questChestButton;
    ASSERT_TRUE(questChest->gameObject()->activeInHierarchy());
    Click(questChest->chestButton);
    UIQuestChestWindow& questWindow = *questChest->chestWindow;
    ASSERT_TRUE(questWindow.visible);
    EXPECT_TRUE(questWindow.lockedParent->activeSelf());
    Frames(2);
    Shot("screen-quest-chest.png");
    const int coinsBefore = screens->playerMeta->CoinsCount();
    Click(questWindow.adButton);
    WatchTheAd();
    EXPECT_TRUE(questWindow.unlockedParent->activeSelf());
    Click(questWindow.openButton);
    ASSERT_TRUE(screens->rewardWindow->visible);
    EXPECT_EQ(screens->rewardWindow->rewardAmountText->text, "You got a reward 100 coins!");
    Click(screens->rewardWindow->noThanksButton);
    FramesUntil([&] { return screens->playerMeta->CoinsCount() >= coinsBefore + 200; }, 5);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), coinsBefore + 200);
    Frames(2);
    EXPECT_FALSE(questChest->gameObject()->activeInHierarchy());

}

TEST_F(EndToEndTest, RateUsAfterFiveMinutesATimedMatchToTheEndOfItsClockTheGarageAndTuning)
{
    ASSERT_NE(screens, nullptr);
    AcceptConsent();
    Frames(5);
    // Five minutes in the menu over the background game, on the manual clock in long frames.
    Frames(60, 5.0f);
    EXPECT_GE(CarRoot::instance()->Get<CarGameTimeController>().totalOnlineTime(), 300);
    // After five minutes of play the next level-up or reward window leads to rate-us: the
    // free chest's.
    Click(screens->returnBonusButton->chestButton);
    Click(screens->chestWindow->openButton);
    ASSERT_TRUE(screens->rewardWindow->visible);
    Click(screens->rewardWindow->noThanksButton);
    UIRateUsWindow& rateUs = *screens->rateUsWindow;
    ASSERT_TRUE(rateUs.visible);
    Click(rateUs.stars.at(4));
    Frames(2);
    Shot("screen-rate-us.png");
    Click(rateUs.rateButton);
    EXPECT_FALSE(rateUs.visible);
    ASSERT_EQ(openedUrls.size(), 1u);
    EXPECT_EQ(Last("rate_us")["params"]["rate_result"], 5);
    ASSERT_TRUE(FramesUntil([&] { return screens->mainMenu->visible; }, 1));
    // Coins for the garage from the debug panel's money page.
    FramesUntil([&] { return screens->playerMeta->CoinsCount() == 100; }, 5);
    for (int i = 0; i < 3; ++i) ClickAt(Engine::Vector2(20, kHeight - 20));
    Click(Named(HalvornTools::DebugTools::DebugPanel::instance()->transform(), "ECSTabButton"));
    Click(Engine::Object::FindObjectOfType<HalvornTools::ECSGame::PlayerMoneyDebugView>()->x10);
    Click(HalvornTools::DebugTools::DebugPanel::instance()->closeButton);
    EXPECT_FALSE(HalvornTools::DebugTools::DebugPanel::instance()->shown());
    EXPECT_EQ(screens->playerMeta->CoinsCount(), 1000);

    // The undriven car meets the border within seconds, so the match's clock is made short in
    // the arena's balance, as a tester sets it, to reach its end with the car alive.
    screens->settings->generalSettings->timeGameModeDuration = 1;

    Click(screens->mainMenu->defaultButton);
    Click(screens->selectGameModeWindow->timeModeButton);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Last("level_start")["params"]["level_type"], "time");
    Shot("screen-timed-match.png");

    // Time is up at the end of the match's clock.
    UITimeIsUpWindow& timeIsUp = *screens->timeIsUpWindow;
    ASSERT_TRUE(FramesUntil([&] { return timeIsUp.visible; }, 2, 1.0f / 30))
        << "last chance " << screens->lastChanceWindow->visible << ", clock "
        << screens->TimeGameModeTimerLastDuration();
    Frames(2);
    Shot("screen-time-is-up.png");
    EXPECT_EQ(timeIsUp.timerLabel->text, "15");

    // A watched ad gives a full new clock, which runs out in its turn.
    Click(timeIsUp.adButton->button);
    WatchTheAd();
    EXPECT_FALSE(timeIsUp.visible);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Last("video_ads_watch")["params"]["placement"], "timemode_time_is_up");
    ASSERT_TRUE(FramesUntil([&] { return timeIsUp.visible; }, 2, 1.0f / 30));
    // Refused once its button shows, and the game over.
    ASSERT_TRUE(FramesUntil([&] { return timeIsUp.noThanksButton->gameObject()->activeInHierarchy(); }, 3));
    Click(timeIsUp.noThanksButton);
    ASSERT_TRUE(screens->gameOverWindow->visible);
    EXPECT_EQ(Last("level_finish")["params"]["level_type"], "time");
    Click(screens->gameOverWindow->menuButton);
    if (screens->levelUpWindow->visible) Click(screens->levelUpWindow->defaultButton);
    ASSERT_TRUE(FramesUntil([&] { return screens->mainMenu->visible; }, 1));

    // The garage: buy a standard colour of the saved skin, then tune its magnet one level.
    Click(screens->transform(), "SafeArea/MainMenu/ButtonsPanel/GarageButton");
    UIGarageWindow& garage = *screens->garageWindow;
    ASSERT_TRUE(garage.visible);
    Frames(3);
    Shot("screen-garage.png");
    const int savedColor = garage.selectedColor;
    PaintingCell* bought = nullptr;
    for (const auto& cell : garage.paintingCells)
        if (cell->locked && !garage.IsElite(cell->Index)) {
            bought = cell.Get();
            break;
        }
    ASSERT_NE(bought, nullptr);
    Click(bought->button);
    EXPECT_EQ(garage.selectedColor, bought->Index);
    ASSERT_TRUE(garage.buyButton->gameObject()->activeSelf());
    const int price = garage.PriceOf(bought->Index);
    const int coinsBeforeBuying = screens->playerMeta->CoinsCount();
    Click(garage.buyButton);
    EXPECT_FALSE(bought->locked);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), coinsBeforeBuying - price);
    EXPECT_EQ(Last("skin_unlock")["params"]["skin_color_index"], std::to_string(bought->Index));
    EXPECT_NE(bought->Index, savedColor);

    UITuningSlider& magnet = *garage.tuningPanel->sliders.at(0);
    const std::string magnetPrice = magnet.upgradePrice->text;
    Click(magnet.button);
    EXPECT_EQ(magnet.value, 1);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), coinsBeforeBuying - price - std::stoi(magnetPrice));
    Frames(30);
    Shot("screen-tuning.png");
    // Browsing to the next skin and back keeps the bought colour chosen.
    Click(garage.transform(), "Card/NextButton");
    Frames(3);
    Shot("screen-garage-next-skin.png");
    Click(garage.transform(), "Card/PrevButton");
    Click(garage.chooseButton);
    ASSERT_TRUE(FramesUntil([&] { return screens->mainMenu->visible; }, 1));

    // Going to the background saves the world: the chosen skin and colour and its tuning.
    runtime().SetApplicationPaused(true);
    runtime().SetApplicationPaused(false);
    const SavedWorld saved = Saved();
    EXPECT_EQ(saved.Field<std::int32_t>("Roadix.ActiveSkinData", "selectedcColor"), bought->Index);
    const auto* tunings = saved.Buffer("Roadix.SkinTuning");
    ASSERT_NE(tunings, nullptr);
    bool tuned = false;
    for (const FieldMap& tuning : *tunings)
        if (SavedWorld::Value<std::int32_t>(&tuning, "colorIndex") == bought->Index)
            tuned = SavedWorld::Value<std::int32_t>(&tuning, "magnet") == 1;
    EXPECT_TRUE(tuned);
    EXPECT_EQ(saved.Coins(), screens->playerMeta->CoinsCount());
    EXPECT_EQ(saved.Field<std::int32_t>("Roadix.RateUsData", "showTimes"), 4);
}

// Helps a run of the window's own loop: runs its work on the frames it is given.
class FrameScript : public Engine::Behaviour {
public:
    std::function<void(int)> onFrame;
    void Update() override
    {
        if (onFrame) onFrame(frame_);
        ++frame_;
    }

private:
    int frame_ = 0;
};

TEST_F(EndToEndTest, TheBackgroundAndQuitSaveEverythingAndTheNextRunResumesIt)
{
    ASSERT_NE(screens, nullptr);
    AcceptConsent();
    Frames(5);
    Click(screens->returnBonusButton->chestButton);
    Click(screens->chestWindow->openButton);
    Click(screens->rewardWindow->noThanksButton);
    FramesUntil([&] { return screens->playerMeta->CoinsCount() == 100; }, 5);
    // Enter presses the shown screen's default button: Play, then the endless mode.
    Key(SDLK_RETURN);
    ASSERT_TRUE(screens->selectGameModeWindow->visible);
    Key(SDLK_RETURN);
    ASSERT_NE(Player(), nullptr);
    CrashIntoTheBorder();
    ASSERT_TRUE(FramesUntil([&] { return screens->gameOverWindow->visible; }, 6, 0.1f));
    Click(screens->gameOverWindow->menuButton);
    if (screens->levelUpWindow->visible) Click(screens->levelUpWindow->defaultButton);
    ASSERT_TRUE(FramesUntil([&] { return screens->mainMenu->visible; }, 1));
    const std::int64_t chestTime = Saved().FreeChestTimestamp();

    // The window's own loop: minimised, restored, then closed. Minimising sends the game to
    // the background, which writes the save and the preferences; closing quits.
    std::filesystem::remove(dataDir() / "SaveWorld.dat");
    std::filesystem::remove(Engine::PlayerPrefs::filePath());
    bool pausedSeen = false, resumedSeen = false, savedInBackground = false;
    Json prefsInBackground;
    const Uint32 windowId = SDL_GetWindowID(window->sdlWindow());
    auto windowEvent = [windowId](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    auto* script = Engine::GameObject::Create("FrameScript")->AddComponent<FrameScript>();
    script->onFrame = [&](int frame) {
        if (frame == 0) windowEvent(SDL_WINDOWEVENT_MINIMIZED);
        if (frame == 2) {
            pausedSeen = runtime().applicationPaused();
            savedInBackground = std::filesystem::exists(dataDir() / "SaveWorld.dat");
            prefsInBackground = PrefsFile();
            windowEvent(SDL_WINDOWEVENT_RESTORED);
        }
        if (frame == 4) {
            resumedSeen = !runtime().applicationPaused();
            windowEvent(SDL_WINDOWEVENT_CLOSE);
        }
    };
    Engine::GameLoopOptions loop;
    loop.frames = 60;
    ASSERT_EQ(Engine::GameLoop::Run(runtime(), *window, loop), 0);
    EXPECT_TRUE(pausedSeen);
    EXPECT_TRUE(savedInBackground);
    EXPECT_EQ(prefsInBackground.value("GDPRAccepted", ""), "Accepted");
    EXPECT_TRUE(resumedSeen);
    EXPECT_TRUE(runtime().hasQuit());
    const Json prefs = PrefsFile();
    EXPECT_EQ(prefs.value("GDPRAccepted", ""), "Accepted");
    EXPECT_EQ(prefs.value("level_count", 0), 1);
    {
        const SavedWorld saved = Saved();
        ASSERT_TRUE(saved.loaded());
        EXPECT_EQ(saved.Coins(), 100);
        EXPECT_EQ(saved.GamesPlayed(), 1);
        EXPECT_EQ(saved.FreeChestTimestamp(), chestTime);
    }

    // The next run in the same data folder: no consent asked again, the progress is there.
    RestartRuntime();
    ForgetProcess();
    ForgetSettings();
    HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    Engine::Resources::SetDirectory(ROADIX_RESOURCES_DIR);
    Engine::PlayerPrefs::Reload();
    HalvornTools::Ads::MaxSDKSettings::instance().conscentInDevBuild =
        HalvornTools::Ads::ConscentAppliementOption::Applied;
    SetUpGame(runtime());
    DrawOnlyForPictures();
    Frames(10);
    screens = Engine::Object::FindObjectOfType<UIManager>();
    ASSERT_NE(screens, nullptr);
    EXPECT_FALSE(HalvornTools::GDPR::GDPRWindow::instance() && HalvornTools::GDPR::GDPRWindow::instance()->shown());
    ASSERT_TRUE(screens->mainMenu->visible);
    EXPECT_EQ(screens->playerMeta->CoinsCount(), 100);
    EXPECT_EQ(screens->playerMeta->GamesPlayed(), 1);
    EXPECT_EQ(screens->playerMeta->GamesPlayedInSession(), 0);
    EXPECT_FALSE(CarRoot::instance()->chest->freeAvailable());
    EXPECT_TRUE(screens->returnBonusButton->remainingTime->gameObject()->activeInHierarchy());
    Click(screens->transform(), "SafeArea/MainMenu/ButtonsPanel/ProfileButton");
    EXPECT_EQ(screens->profileMenu->gamesPlayedText->text, "1");
    Click(screens->profileMenu->closeButton);
    // The next match counts on from the stored level counter.
    Click(screens->mainMenu->defaultButton);
    Click(screens->selectGameModeWindow->infinityModeButton);
    EXPECT_EQ(Last("level_start")["params"]["level_count"], 2);
}

} // namespace
