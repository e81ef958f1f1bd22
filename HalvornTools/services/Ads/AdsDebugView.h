#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "HalvornTools/services/Ads/AdType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine::UI {
class Button;
class Text;
class Toggle;
}

namespace HalvornTools::Ads {

// The ad module's page: live availability, counts of the ads shown from here, the network
// reachability, the source type for the rest of the run, the mock's "no ads" switch and the
// mediation SDK's own debugger.
class AdsDebugView : public DebugTools::HLVModuleDebugPanel {
public:
    static constexpr const char* kTemplateName = "AdsDebugView";

    Engine::Ref<Engine::GameObject> maxSDKParent;
    Engine::Ref<Engine::GameObject> gmaSDKParent;
    Engine::Ref<Engine::UI::Toggle> rewardedAvailable;
    Engine::Ref<Engine::UI::Toggle> interstitialAvailable;
    Engine::Ref<Engine::UI::Toggle> mockedUnavailable;
    Engine::Ref<Engine::UI::Text> rewardedSuccesses;
    Engine::Ref<Engine::UI::Text> rewardedFails;
    Engine::Ref<Engine::UI::Text> interstitialSuccesses;
    Engine::Ref<Engine::UI::Text> internet;
    Engine::Ref<Engine::UI::Button> realAds;
    Engine::Ref<Engine::UI::Button> mockedAds;
    Engine::Ref<Engine::UI::Button> omitAds;
    int rewardedSuccessesCount = 0;
    int rewardedFailsCount = 0;
    int interstitialSuccessesCount = 0;

    std::string module() const override { return "ADS"; }
    std::string tab() const override { return "Ads"; }
    bool wholeTab() const override { return true; }

    void OnShowRewardedPressed();
    void OnShowInterstitialPressed();
    void OnMaxSDKDebugPressed();
    void OnGMASDKDebugPressed() {}
    void LoadAdPressed();
    void SetAdsType(AdSourceType type);
    void UpdateAdsTypeView();

    void AwakePlaying() override;
    void OnEnablePlaying() override;
    void UpdatePlaying() override;

    static void RegisterTemplate();

    AdsDebugView() = default;
    // Counts belong to one page; a copy starts from 0 and binds its own controls.
    AdsDebugView(const AdsDebugView& other) : HLVModuleDebugPanel(other) {}

private:
    Engine::Subscriptions buttons_;
};

} // namespace HalvornTools::Ads
