#include "GameScene.h"

#include "HalvornTools/ECSGame/DebugPages/ECSDebugPages.h"
#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "HalvornTools/Settings/SettingsWindow.h"
#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/debug/Tweaks/DebugStopTime.h"
#include "HalvornTools/debug/Tweaks/PlayPauseView.h"
#include "HalvornTools/interface/Audio/GeneratedClips.h"
#include "HalvornTools/interface/Audio/MusicManager.h"
#include "HalvornTools/interface/Audio/SoundManager.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/Ads/AdsDebugView.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"
#include "HalvornTools/services/Analytics/AnalyticsManager.h"
#include "HalvornTools/services/Integrations/AppMetricaManager.h"
#include "HalvornTools/services/Integrations/AppsFlyerManager.h"
#include "HalvornTools/services/Integrations/FBManager.h"
#include "HalvornTools/services/Internet/InternetDebugView.h"
#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"
#include "game/arena/Debug/OptimizationDebug.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/meta/Ads/AdsScene.h"
#include "game/meta/MetaScene.h"
#include "game/meta/Debug/CarsDebugPanel.h"
#include "game/meta/Notifications/CarsNotifications.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"

namespace Roadix {

namespace {

// The window root the toolkit's windows (the ad service's message among them) are shown in.
void EnsureWindowRoot()
{
    if (HalvornTools::UI::Windows::instance()) return;
    Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("UI", Engine::Vector2(1280, 720));
    // Over the game's screens.
    canvas->sortingOrder = 2;
    Engine::UI::DefaultControls::EnsureEventSystem();
    Engine::GameObject* root = Engine::UI::DefaultControls::CreateUIObject("Windows", canvas->transform());
    Engine::UI::DefaultControls::Stretch(Engine::UI::RectTransform::Of(root));
    root->AddComponent<HalvornTools::UI::Windows>();
}

// The generated playlist, and the player of the buttons' clicks; both keep to their switches.
void CreateAudio()
{
    Engine::GameObject::Create("Music")->AddComponent<HalvornTools::Audio::MusicManager>()->musics =
        HalvornTools::Audio::GeneratedClips::Musics();
    Engine::GameObject::Create("Sounds")->AddComponent<HalvornTools::Audio::SoundManager>();
}

} // namespace

void RegisterGameScene()
{
    // The arena, the meta game and their screens are added to this scene as they are built.
    Engine::SceneManager::Register(kGameSceneName, [] {
        // The arena first: its HUD lies under the windows, which open over everything.
        // The game's screens take the place of the arena's start hint.
        ArenaScene arena = ArenaScene::Create(ArenaScene::Options{.minimalStart = false});
        EnsureWindowRoot();
        // The main menu offers the toolkit's settings window once it has a template.
        HalvornTools::SettingsWindow::settings().window.windowTemplate = HalvornTools::SettingsWindow::BuiltInTemplate();
        // After the arena: the sound player remembers its main camera.
        CreateAudio();
        // The ad service with the game's placements, the coins for ads and the coins window.
        AdsScene::Create();
        // The SDK managers register their analytics back ends before the hub starts.
        Engine::GameObject* integrations = Engine::GameObject::Create("Integrations");
        integrations->AddComponent<HalvornTools::Integrations::AppMetricaManager>();
        integrations->AddComponent<HalvornTools::Integrations::FBManager>();
        integrations->AddComponent<HalvornTools::Integrations::AppsFlyerManager>();
        integrations->AddComponent<HalvornTools::Ads::MaxSDKManager>();
        Engine::GameObject::Create("Analytics")->AddComponent<HalvornTools::Analytics::AnalyticsManager>();
        // The game root (which also asks for consent each frame), its saved world and the skins.
        MetaScene::Create(arena);
        // One container for the arena and the meta game; it starts on the first frame.
        arena.Start();
        // Service pages join the panel's page list before the panel builds its tabs.
        HalvornTools::Internet::InternetDebugView::RegisterTemplate();
        // Local notifications: shows what fell due while the game was closed, reschedules on
        // going to the background; kept across scene loads.
        if (!HalvornTools::PushNotifications::PushNotificationsManager::instance())
            Engine::GameObject::Create("PushNotifications")
                ->AddComponent<HalvornTools::PushNotifications::PushNotificationsManager>();
        // The return-to-play notification, on the service above.
        Engine::GameObject::Create("CarsNotifications")->AddComponent<CarsNotifications>();
        HalvornTools::Ads::AdsDebugView::RegisterTemplate();
        HalvornTools::ECSGame::ECSDebugPages::RegisterTemplates();
        CarsDebugPanel::RegisterTemplate();
        OptimizationDebug::RegisterTemplate();
        // Testers open it with three clicks in the top-left corner.
        HalvornTools::DebugTools::DebugPanel::CreateInScene();
        // Play and pause in the top-right corner; never in Release builds.
        // The space bar speeds the car up, so the pause key is P here.
        if (auto* playPause = HalvornTools::DebugTools::PlayPauseView::CreateInScene())
            if (auto* key = playPause->GetComponentInChildren<HalvornTools::DebugTools::DebugStopTime>(true))
                key->button = Engine::KeyCode::P;
    });
}

} // namespace Roadix
