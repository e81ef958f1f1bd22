/*
 * Simulates loading, showing and closing of rewarded and interstitial ads, with results told
 * through events. A load marks its unit ready after some frames; a show uses up that readiness and
 * builds an overlay carrying a PlaceholderAd. That component counts real time, enables its close
 * button and reports back through Closed, which frees the display slot and raises the closing
 * events. The public settings steer delays, failures and event order, and some are read only when
 * a delayed step runs.
 */
#include "platform/sdk/MaxSdk.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/ReadyAfterFrames.h"

#include <cmath>

namespace Sdk {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

namespace {

constexpr int kSortingOrder = 32200;
constexpr int kNoFill = 204;
constexpr int kDisplayFailed = -23;

// A full-screen canvas of its own over the game.
Engine::GameObject* Overlay(const std::string& name)
{
    // Each call makes a separate canvas, so destroying the returned object removes the back image
    // and everything later placed under it.
    EUI::Canvas* canvas = EUI::DefaultControls::CreateCanvas(name, Vector2(1280, 720));
    canvas->sortingOrder = kSortingOrder;
    EUI::DefaultControls::EnsureEventSystem();
    Engine::GameObject* back = EUI::DefaultControls::CreateUIObject("Back", canvas->transform());
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(back));
    back->AddComponent<EUI::Image>()->color = Color(0.08f, 0.08f, 0.1f, 0.96f);
    return canvas->gameObject();
}

EUI::Text* Line(Engine::Transform* parent, const std::string& text, float y, float size = 30)
{
    EUI::Text* label = EUI::DefaultControls::CreateText("Line", parent, text, size, Color::white,
                                                        EUI::TextAnchor::MiddleCenter, Vector2(900, 50));
    EUI::RectTransform::Of(label->gameObject())->SetAnchoredPosition(Vector2(0, y));
    return label;
}

} // namespace

MaxSdk& MaxSdk::Instance()
{
    static MaxSdk sdk;
    return sdk;
}

void MaxSdk::InitializeSdk()
{
    CallAfterFrames(initFrames, [this] {
        initialized_ = true;
        OnSdkInitializedEvent.Invoke(MaxSdkConfiguration{consentDialogState});
    });
}

void MaxSdk::Load(const std::string& adUnitId, bool rewarded)
{
    Unit& unit = units_[adUnitId];
    // The latest request decides the unit's kind, even when the unit is already ready; requests
    // are counted before the early return, so loadRequests includes those that start nothing.
    unit.rewarded = rewarded;
    ++unit.loads;
    // A unit that is already ready raises no second loaded event.
    if (unit.ready) return;
    CallAfterFrames(loadFrames, [this, adUnitId, rewarded] {
        // fill is read when the load finishes, so changing it during the wait changes the outcome,
        // whereas loadFrames is fixed at the request.
        if (fill) {
            units_[adUnitId].ready = true;
            (rewarded ? OnRewardedAdLoadedEvent : OnInterstitialLoadedEvent).Invoke(adUnitId);
        } else {
            (rewarded ? OnRewardedAdLoadFailedEvent : OnInterstitialLoadFailedEvent).Invoke(adUnitId, kNoFill);
        }
    });
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, true); }
void MaxSdk::LoadInterstitial(const std::string& adUnitId) { Load(adUnitId, false); }

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) const
{
    auto it = units_.find(adUnitId);
    // The kind must match, so a ready interstitial is not a ready rewarded ad. A load may finish
    // before initialisation, but its unit is reported ready only afterwards. Using find keeps a
    // query from adding a unit to the map.
    return initialized_ && it != units_.end() && it->second.ready && it->second.rewarded;
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) const
{
    auto it = units_.find(adUnitId);
    return initialized_ && it != units_.end() && it->second.ready && !it->second.rewarded;
}

int MaxSdk::loadRequests(const std::string& adUnitId) const
{
    auto it = units_.find(adUnitId);
    return it == units_.end() ? 0 : it->second.loads;
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitId) { Show(adUnitId, true); }
void MaxSdk::ShowInterstitial(const std::string& adUnitId) { Show(adUnitId, false); }

void MaxSdk::Show(const std::string& adUnitId, bool rewarded)
{
    const bool ready = rewarded ? IsRewardedAdReady(adUnitId) : IsInterstitialReady(adUnitId);
    // A show fails when the unit is not ready, another ad is up, or a failure is scripted.
    if (!ready || shown_ || displayFailures > 0) {
        // Only a show of a ready unit uses up a scripted failure: with displayFailures at 2, two
        // such shows fail and a third can succeed. The unit stays ready after a failure, so it
        // needs no new load.
        if (ready && displayFailures > 0) --displayFailures;
        (rewarded ? OnRewardedAdDisplayFailedEvent : OnInterstitialAdFailedToDisplayEvent).Invoke(adUnitId, kDisplayFailed);
        return;
    }
    units_[adUnitId].ready = false; // an ad is shown once
    Engine::GameObject* overlay = Overlay("PlaceholderAd");
    // Kept inactive while it is built, because PlaceholderAd::Awake hooks up closeButton and needs
    // it assigned by then.
    overlay->SetActive(false);
    auto* ad = overlay->AddComponent<PlaceholderAd>();
    ad->adUnitId = adUnitId;
    ad->rewarded = rewarded;
    Engine::Transform* root = overlay->transform();
    Line(root, rewarded ? "Placeholder rewarded ad" : "Placeholder interstitial", 120, 44);
    Line(root, "ad unit " + adUnitId, 60, 24);
    ad->remaining = Line(root, "", -20, 40);
    EUI::Button* close = EUI::DefaultControls::CreateButton("Close", root, "Close", Vector2(200, 70));
    EUI::RectTransform::Of(close->gameObject())->SetAnchoredPosition(Vector2(0, -150));
    close->gameObject()->SetActive(false);
    ad->closeButton = close;
    overlay->SetActive(true);
    // Set before the displayed event, so a handler can already reach the ad through shownAd().
    // Interstitials have no displayed event.
    shown_ = ad;
    if (rewarded) OnRewardedAdDisplayedEvent.Invoke(adUnitId);
}

PlaceholderAd* MaxSdk::shownAd() const { return shown_.Get(); }

void MaxSdk::Closed(const std::string& adUnitId, bool rewarded, bool watched)
{
    // Cleared before any event, so a handler can show the next ad from within it.
    shown_ = nullptr;
    if (!rewarded) {
        OnInterstitialHiddenEvent.Invoke(adUnitId);
        return;
    }
    // The reward is raised at most once, on one side of the hidden event; an ad closed too early
    // raises hidden alone.
    if (watched && rewardBeforeHidden) OnRewardedAdReceivedRewardEvent.Invoke(adUnitId);
    OnRewardedAdHiddenEvent.Invoke(adUnitId);
    if (watched && !rewardBeforeHidden) OnRewardedAdReceivedRewardEvent.Invoke(adUnitId);
}

void MaxSdk::ShowMediationDebugger()
{
    Engine::GameObject* overlay = Overlay("MediationDebugger");
    Engine::Transform* root = overlay->transform();
    Line(root, "Mediation debugger", 260, 40);
    Line(root, std::string("SDK initialised: ") + (initialized_ ? "yes" : "no") + ", key given: " +
                   (keyGiven_ ? "yes" : "no"),
         200, 26);
    // Units are listed in id order, each 40 lower: 150, 110, 70.
    float y = 150;
    for (const auto& [id, unit] : units_) {
        Line(root, (unit.rewarded ? "rewarded " : "interstitial ") + id + ": " + (unit.ready ? "ready" : "loading") +
                       ", loads " + std::to_string(unit.loads),
             y, 24);
        y -= 40;
    }
    EUI::Button* close = EUI::DefaultControls::CreateButton("Close", root, "Close", Vector2(200, 70));
    EUI::RectTransform::Of(close->gameObject())->SetAnchoredPosition(Vector2(0, -280));
    Engine::Ref<Engine::GameObject> self(overlay);
    close->onClick.Add([self] { Engine::Object::Destroy(self.Get()); });
}

// Assigning a new instance restores the settings, state, units and events together, so a member
// added later is reset without a change here.
void MaxSdk::Reset()
{
    *this = MaxSdk();
}

bool PlaceholderAd::closable() const { return elapsed >= MaxSdk::Instance().closeDelay; }

void PlaceholderAd::Awake()
{
    // The handler holds a Ref and tests it before use, rather than relying on a raw this pointer.
    Engine::Ref<PlaceholderAd> self(this);
    if (EUI::Button* button = closeButton.Get())
        button->onClick.Add([self] {
            if (self) self->Close();
        });
}

void PlaceholderAd::Update()
{
    // Unscaled time keeps the countdown running when the game's time scale is 0.
    elapsed += Engine::Time::unscaledDeltaTime();
    const float left = MaxSdk::Instance().closeDelay - elapsed;
    // Rounded up, so with a closeDelay of 3 and 1.2 s elapsed, 1.8 s are left and the label says
    // 2. The text empties at the moment closable() becomes true.
    if (EUI::Text* label = remaining.Get())
        label->text = left > 0 ? "closes in " + std::to_string(static_cast<int>(std::ceil(left))) + " s" : "";
    if (EUI::Button* button = closeButton.Get()) button->gameObject()->SetActive(closable());
}

void PlaceholderAd::Close()
{
    // Close can be called by the button or directly by code; the flag makes sure the closing
    // events are raised once.
    if (closed_) return;
    closed_ = true;
    // Decided from the elapsed time, not from who called, so closing from code before closeDelay
    // earns no reward.
    const bool watched = closable();
    Engine::Object::Destroy(gameObject());
    MaxSdk::Instance().Closed(adUnitId, rewarded, watched);
}

} // namespace Sdk
