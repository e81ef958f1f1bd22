/*
 * Keeps the consent choice in the prefs and relays it to the ad source. SetState stores a change
 * and announces it at once, while ForwardStoredChoice serves a source that turns up later. Both
 * note the source they told in toldSource_, which keeps repeated forwarding from telling the same
 * component twice.
 */
#include "HalvornTools/GDPR/GDPRManager.h"

#include "HalvornTools/Prefs/PrefsUtils.h"
#include "HalvornTools/services/Ads/AdsManager.h"
#include "platform/engine/Component.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::GDPR {

namespace {

Ads::IAdsSource* Source()
{
    try {
        return Ads::AdsManager<>::adsSourceSDK();
    } catch (const std::bad_cast&) {
        return nullptr; // a misnamed adapter is the ad service's to report
    }
}

} // namespace

void GDPRManager::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<GDPRState>()) return;
    registry.Enum<GDPRState>("HalvornTools.GDPR.GDPRState")
        .Value("NotSet", GDPRState::NotSet)
        .Value("Accepted", GDPRState::Accepted)
        .Value("Declined", GDPRState::Declined);
}

GDPRState GDPRManager::state()
{
    // The choice is stored by value name, so the enum must be described before it is read.
    // SetState gets this through its own call to state().
    RegisterType(Reflect::Registry::Global());
    return PrefsUtils::GetEnum<GDPRState>(prefsKey, GDPRState::NotSet);
}

void GDPRManager::SetState(GDPRState value)
{
    // Setting the stored value again neither writes nor tells the source.
    if (value == state()) return;
    PrefsUtils::SetEnum<GDPRState>(prefsKey, value);
    if (value == GDPRState::Declined) OnConscentDecided(false);
    if (value == GDPRState::Accepted) OnConscentDecided(true);
}

bool GDPRManager::conscentRequired()
{
    Ads::IAdsSource* source = Source();
    return source && source->conscentRequired();
}

void GDPRManager::OnConscentDecided(bool accepted)
{
    if (Ads::IAdsSource* source = Source()) {
        source->SetUserConscent(accepted);
        if (auto* component = dynamic_cast<Engine::Component*>(source)) toldSource_ = Engine::RefBase(component);
    }
}

void GDPRManager::ForwardStoredChoice()
{
    const GDPRState stored = state();
    if (stored == GDPRState::NotSet) return;
    Ads::IAdsSource* source = Source();
    if (!source) return;
    auto* component = dynamic_cast<Engine::Component*>(source);
    // The alive test comes first, so a destroyed source never counts as told. A source that is not
    // a component cannot be tracked and is told on each call.
    if (component && toldSource_.IsAlive() && toldSource_.GetObject() == component) return;
    source->SetUserConscent(stored == GDPRState::Accepted);
    toldSource_ = component ? Engine::RefBase(component) : Engine::RefBase();
}

} // namespace HalvornTools::GDPR
