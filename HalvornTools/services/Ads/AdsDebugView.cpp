/*
 * Builds the ad debug page in code and keeps it current. A template builder lays out the rows and
 * stores the controls in the view; button handlers pass presses to the ad service, the settings or
 * the mediation objects; a per-frame update copies availability, counters and reachability into
 * the controls. Ad completions only raise counters, so the labels follow at a later update.
 * Callbacks hold a handle to the view, since an ad can finish after the page is gone.
 */
#include "HalvornTools/services/Ads/AdsDebugView.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/services/Ads/AdsManager.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKRewardedVideo.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/sdk/Reachability.h"

namespace HalvornTools::Ads {

namespace EUI = Engine::UI;
namespace Layout = DebugTools::PageLayout;
using Engine::GameObject;
using Engine::Vector2;

namespace {

EUI::Toggle* Toggle(const std::string& name, Engine::Transform* row, const std::string& label)
{
    return EUI::DefaultControls::CreateToggle(name, row, label, Vector2(300, 36));
}

// Counters and a button that shows an ad; the template wires the handlers.
template <class Handler>
EUI::Button* Action(AdsDebugView* view, const std::string& name, Engine::Transform* row, const std::string& label,
                    Handler handler)
{
    EUI::Button* button = Layout::Button(name, row, label, Vector2(210, 40));
    Engine::Ref<AdsDebugView> self(view);
    // The button keeps a handle, not the raw pointer, so a click after the view is destroyed does
    // nothing.
    button->onClick.Add([self, handler] {
        if (self) (self.Get()->*handler)();
    });
    return button;
}

void BuildPage(GameObject& root)
{
    Layout::Column(root);
    auto* view = root.AddComponent<AdsDebugView>();

    GameObject* availability = Layout::Row("Availability", root.transform());
    view->rewardedAvailable = Toggle("RewardedAvailable", availability->transform(), "rewarded available");
    view->interstitialAvailable = Toggle("InterstitialAvailable", availability->transform(), "interstitial available");
    // These two toggles only display state that UpdatePlaying rewrites, so the user must not be
    // able to flip them.
    view->rewardedAvailable->SetInteractable(false);
    view->interstitialAvailable->SetInteractable(false);

    GameObject* rewarded = Layout::Row("Rewarded", root.transform());
    Action(view, "ShowRewarded", rewarded->transform(), "show rewarded", &AdsDebugView::OnShowRewardedPressed);
    view->rewardedSuccesses = Layout::Label("Successes", rewarded->transform(), "0", Vector2(120, 34));
    view->rewardedFails = Layout::Label("Fails", rewarded->transform(), "0", Vector2(120, 34));

    GameObject* interstitial = Layout::Row("Interstitial", root.transform());
    Action(view, "ShowInterstitial", interstitial->transform(), "show interstitial",
           &AdsDebugView::OnShowInterstitialPressed);
    view->interstitialSuccesses = Layout::Label("Successes", interstitial->transform(), "0", Vector2(120, 34));

    GameObject* types = Layout::Row("SourceType", root.transform());
    // The three source buttons get no handler here; AwakePlaying subscribes them for the view that
    // is actually running.
    view->realAds = Layout::Button("Real", types->transform(), "real ads", Vector2(150, 40));
    view->mockedAds = Layout::Button("Mocked", types->transform(), "mocked ads", Vector2(150, 40));
    view->omitAds = Layout::Button("Omit", types->transform(), "no ads", Vector2(150, 40));

    GameObject* mock = Layout::Row("Mock", root.transform());
    view->mockedUnavailable = Toggle("MockedUnavailable", mock->transform(), "mock: no ads");
    view->internet = Layout::Label("Internet", mock->transform(), "", Vector2(320, 34));

    GameObject* max = Layout::Row("MaxSDK", root.transform());
    Action(view, "Debugger", max->transform(), "mediation debugger", &AdsDebugView::OnMaxSDKDebugPressed);
    Action(view, "LoadAd", max->transform(), "load rewarded", &AdsDebugView::LoadAdPressed);
    view->maxSDKParent = max;
    GameObject* gma = Layout::Row("GMA", root.transform());
    Action(view, "GMADebugger", gma->transform(), "other SDK debugger", &AdsDebugView::OnGMASDKDebugPressed);
    view->gmaSDKParent = gma;
}

} // namespace

void AdsDebugView::RegisterTemplate()
{
    // The name is looked up first, so repeated calls keep the template already registered.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

void AdsDebugView::OnShowRewardedPressed()
{
    AdsManager<>* service = AdsManager<>::instance().Get();
    if (!service) return;
    Engine::Ref<AdsDebugView> self(this);
    // The completion tests the handle before it touches a counter. True raises the successes and
    // false the fails; a press without a service returns earlier and counts as neither.
    service->rewarded().Show(std::function<void(bool)>([self](bool success) {
        if (!self) return;
        if (success)
            ++self->rewardedSuccessesCount;
        else
            ++self->rewardedFailsCount;
    }));
}

void AdsDebugView::OnShowInterstitialPressed()
{
    AdsManager<>* service = AdsManager<>::instance().Get();
    if (!service) return;
    Engine::Ref<AdsDebugView> self(this);
    // This completion carries no result, so the counter tells how many calls finished, not how
    // many ads were seen: with no source in force an interstitial still completes.
    service->interstitial().Show([self] {
        if (self) ++self->interstitialSuccessesCount;
    });
}

void AdsDebugView::OnMaxSDKDebugPressed()
{
    if (MaxSDKManager* manager = MaxSDKManager::instance().Get()) manager->ShowMaxSDKDebugTool();
}

void AdsDebugView::LoadAdPressed()
{
    if (MaxSDKRewardedVideo* source = MaxSDKRewardedVideo::instance()) source->StartLoading();
}

void AdsDebugView::SetAdsType(AdSourceType type)
{
    if (AdsManager<>* service = AdsManager<>::instance().Get()) service->SetSourceType(type);
    // Refreshed at once, so the pressed button greys out without waiting for the next update.
    UpdateAdsTypeView();
}

void AdsDebugView::UpdateAdsTypeView()
{
    // The rewarded type stands for the whole page, because the base service gives interstitials a
    // fixed type. The button of the type in force is disabled: with mocked in force, real and omit
    // can be pressed and mocked cannot. Without a service all three are disabled.
    AdsManager<>* service = AdsManager<>::instance().Get();
    auto set = [service](const Engine::Ref<EUI::Button>& button, AdSourceType type) {
        if (EUI::Button* b = button.Get())
            b->SetInteractable(service && service->GetSourceType(AdType::RewardedVideo) != type);
    };
    set(realAds, AdSourceType::real);
    set(mockedAds, AdSourceType::mocked);
    set(omitAds, AdSourceType::omitShowingAndSuccess);
}

void AdsDebugView::AwakePlaying()
{
    HLVModuleDebugPanel::AwakePlaying();
    Engine::Ref<AdsDebugView> self(this);
    // The type is captured by value, so each button carries its own choice; a control that is not
    // there is skipped.
    auto bind = [&](const Engine::Ref<EUI::Button>& button, AdSourceType type) {
        if (EUI::Button* b = button.Get())
            buttons_ += b->onClick.Subscribe([self, type] {
                if (self) self->SetAdsType(type);
            });
    };
    bind(realAds, AdSourceType::real);
    bind(mockedAds, AdSourceType::mocked);
    bind(omitAds, AdSourceType::omitShowingAndSuccess);
    // The toggle reads and writes the settings object directly, so the switch works even while no
    // ad service exists.
    if (EUI::Toggle* toggle = mockedUnavailable.Get())
        AddToggle(
            toggle, [] { return AdsSettings::instance().mockedAdsSimulateNoAds; },
            [](bool value) { AdsSettings::instance().mockedAdsSimulateNoAds = value; });
}

void AdsDebugView::OnEnablePlaying()
{
    HLVModuleDebugPanel::OnEnablePlaying();
    // Checked only when the page is enabled: a mediation manager created while the page is open
    // brings up its row at the next enabling.
    if (GameObject* max = maxSDKParent.Get()) max->SetActive(MaxSDKManager::instance().IsAlive());
    if (GameObject* gma = gmaSDKParent.Get()) gma->SetActive(false);
}

void AdsDebugView::UpdatePlaying()
{
    HLVModuleDebugPanel::UpdatePlaying();
    // Polled here as well as after a press, so a type changed elsewhere also moves the disabled
    // button.
    UpdateAdsTypeView();
    AdsManager<>* service = AdsManager<>::instance().Get();
    // Set without notifying, so that showing the state is not taken for a user's change. A missing
    // service reads as unavailable.
    if (EUI::Toggle* t = rewardedAvailable.Get()) t->SetIsOnWithoutNotify(service && service->rewarded().available());
    if (EUI::Toggle* t = interstitialAvailable.Get())
        t->SetIsOnWithoutNotify(service && service->interstitial().available());
    if (EUI::Text* l = rewardedSuccesses.Get()) l->text = std::to_string(rewardedSuccessesCount);
    if (EUI::Text* l = rewardedFails.Get()) l->text = std::to_string(rewardedFailsCount);
    if (EUI::Text* l = interstitialSuccesses.Get()) l->text = std::to_string(interstitialSuccessesCount);
    if (EUI::Text* l = internet.Get()) l->text = Sdk::ToString(Sdk::Reachability::internetReachability());
}

} // namespace HalvornTools::Ads
