#pragma once

#include "../MetaFixture.h"
#include "BuildModeResource.h"
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/Ads/AdsSettings.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "game/meta/Ads/AdsScene.h"
#include "game/meta/Ads/PebbloADS.h"
#include "platform/engine/Time.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/sdk/Reachability.h"

#include <string>
#include <vector>

namespace Tests {

// The meta game with the game's ads placed as the game scene places them, a window root for
// the ad service's message, the build mode of a resource, and the analytics hub's event file.
class AdsMetaFixture : public MetaFixture {
protected:
    AdsMetaFixture()
    {
        Engine::Screen::ResetForTests();
        Engine::Screen::SetSizeWithoutWindow(1280, 720);
        Sdk::Reachability::SetOverride(Sdk::NetworkReachability::ReachableViaLocalAreaNetwork);
        Forget();
        HalvornTools::UI::MessageWindow::RegisterBuiltInTemplate();
        HalvornTools::Ads::RewardedNativeWindow::RegisterBuiltInTemplate();
        Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("UI", Engine::Vector2(1280, 720));
        Engine::UI::DefaultControls::EnsureEventSystem();
        Engine::UI::DefaultControls::CreateUIObject("Windows", canvas->transform())
            ->AddComponent<HalvornTools::UI::Windows>();
    }
    ~AdsMetaFixture() override
    {
        Forget();
        Sdk::Reachability::SetOverride(std::nullopt);
        Engine::Screen::ResetForTests();
    }

    static void Forget()
    {
        HalvornTools::BuildModeSettings::ResetInstance();
        HalvornTools::Ads::AdsSettings::ResetInstance();
        HalvornTools::Ads::AdsManager<>::ForgetAdsSourceSDK();
        Roadix::PebbloADS::isJustShown = false;
    }

    void UseBuildMode(HalvornTools::BuildModeType mode) { UseBuildModeResource(temp / "resources", mode); }

    // The hub, the meta scene and the game's ads (with the soak effect the ads place).
    Roadix::PebbloADS& MakeAdsScene(HalvornTools::BuildModeType mode)
    {
        UseBuildMode(mode);
        StartAnalytics();
        MakeScene();
        ads = Roadix::AdsScene::Create();
        return *ads;
    }

    // Runs frames of real time until at least seconds have passed (the ads' network delay).
    void Wait(float seconds, float dt = 0.1f)
    {
        const float end = Engine::Time::realtimeSinceStartup() + seconds;
        while (Engine::Time::realtimeSinceStartup() < end - 1e-4f) Step(dt);
    }

    // The three reports of one started ad that ended with result.
    static std::vector<std::string> StartedAd(const std::string& type, const std::string& placement,
                                              const std::string& result)
    {
        const std::string tail = R"(","connection":true})";
        const std::string head = R"({"ad_type":")" + type + R"(","placement":")" + placement + R"(","result":")";
        return {"video_ads_available " + head + "success" + tail, "video_ads_started " + head + "start" + tail,
                "video_ads_watch " + head + result + tail};
    }
    static std::string NotAvailable(const std::string& type, const std::string& placement)
    {
        return R"(video_ads_available {"ad_type":")" + type + R"(","placement":")" + placement +
               R"(","result":"not_available","connection":true})";
    }

    static HalvornTools::Ads::RewardedNativeWindow* RewardedDialog()
    {
        return Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>();
    }

    Roadix::PebbloADS* ads = nullptr;
};

} // namespace Tests
