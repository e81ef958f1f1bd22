/*
 * Shared ground for the ad tests: a screen with a window root, the mock dialogs' templates, and
 * settings kept in a temporary folder. A test picks a build mode with UseBuildMode, creates the
 * service, then moves real time with Wait and looks up the dialogs that appear. Outcome records
 * what a show reported. The settings and the found adapter are static state that outlives a test,
 * which is why they are reset on both sides of it.
 */
#pragma once

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/Ads/AdsManager.h"
#include "HalvornTools/services/Ads/AdsSettings.h"
#include "HalvornTools/services/Ads/InterstitialNativeWindow.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <fstream>
#include <optional>
#include <string>

namespace Tests {

class TestAds : public HalvornTools::Ads::AdsManager<TestAds> {};

// A 1280 x 720 screen with a window root, the ad service in the scene and the build mode of
// a built-in resource in a temporary folder; settings objects are forgotten around each test.
class AdsFixture : public UIFixture {
protected:
    AdsFixture() : UIFixture(1280, 720)
    {
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        std::filesystem::create_directories(temp / "resources");
        // Set before any settings object is asked for, so that the first access loads from the
        // temporary folder.
        Engine::Resources::SetDirectory(temp / "resources");
        Forget();
        HalvornTools::UI::MessageWindow::RegisterBuiltInTemplate();
        HalvornTools::Ads::RewardedNativeWindow::RegisterBuiltInTemplate();
        HalvornTools::Ads::InterstitialNativeWindow::RegisterBuiltInTemplate();
        // The message window is looked up through this root, so it must exist before a test asks
        // for a show without an ad.
        Engine::GameObject* windows = Engine::UI::DefaultControls::CreateUIObject("Windows", root());
        windows->AddComponent<HalvornTools::UI::Windows>();
    }
    ~AdsFixture() override { Forget(); }

    static void Forget()
    {
        HalvornTools::HLVSettings::ResetInstance();
        HalvornTools::BuildModeSettings::ResetInstance();
        HalvornTools::Ads::AdsSettings::ResetInstance();
        HalvornTools::Ads::AdsManager<>::ForgetAdsSourceSDK();
    }

    void UseBuildMode(HalvornTools::BuildModeType mode)
    {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the reset below makes the next access read it.
        std::ofstream(temp / "resources" / "BuildModeSettings.json")
            << R"({"$type": "HalvornTools.BuildModeSettings", "_mode": )" << static_cast<int>(mode) << "}";
        HalvornTools::BuildModeSettings::ResetInstance();
    }

    TestAds& CreateService()
    {
        service = Engine::GameObject::Create("Ads")->AddComponent<TestAds>();
        return *service;
    }

    // Runs frames of real time until at least seconds have passed.
    void Wait(float seconds, float dt = 0.1f)
    {
        // The tolerance absorbs rounding in the summed steps: Wait(0.6f) is meant to take six
        // frames of 0.1 s, not a seventh. A time that is no multiple of dt overruns, so 0.25 s
        // takes three frames.
        const float end = Engine::Time::realtimeSinceStartup() + seconds;
        while (Engine::Time::realtimeSinceStartup() < end - 1e-4f) Step(dt);
    }

    static HalvornTools::Ads::RewardedNativeWindow* RewardedDialog()
    {
        return Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>();
    }
    static HalvornTools::Ads::InterstitialNativeWindow* InterstitialDialog()
    {
        return Engine::Object::FindObjectOfType<HalvornTools::Ads::InterstitialNativeWindow>();
    }
    static HalvornTools::UI::MessageWindow* Message()
    {
        // A plain lookup: with no template and no creation it yields nullptr when there is no
        // message window yet, which MessageShown relies on.
        return HalvornTools::UI::Windows::Get<HalvornTools::UI::MessageWindow>(nullptr, false);
    }
    bool MessageShown() const { return Message() && Message()->shown(); }

    TestAds* service = nullptr;
};

// What a completion reported, if it ran; and how often.
struct Outcome {
    // Empty means nothing was reported yet, which is different from a reported false.
    std::optional<bool> result;
    int calls = 0;
    std::function<void(bool)> Callback()
    {
        // The callback points back at this object, so the Outcome must stay in place until the
        // show can no longer report.
        return [this](bool value) {
            result = value;
            ++calls;
        };
    }
};

} // namespace Tests
