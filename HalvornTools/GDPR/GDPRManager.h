#pragma once

#include "platform/engine/Ref.h"

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools::GDPR {

enum class GDPRState : int { NotSet = 0, Accepted = 1, Declined = 2 };

// The user's decision on personalised ads, stored as the value name under "GDPRAccepted" and
// passed to the ad service's SDK source.
class GDPRManager {
public:
    static constexpr const char* prefsKey = "GDPRAccepted";

    // NotSet when nothing (or nothing readable) is stored.
    static GDPRState state();
    // A change is stored, then Accepted or Declined is passed to the ad source.
    static void SetState(GDPRState value);
    // The ad source asks for consent; false without a source.
    static bool conscentRequired();
    static void OnConscentDecided(bool accepted);
    // Passes a stored decision to an ad source that has not heard it yet (one that appeared
    // since), so that a choice made in an earlier run reaches the SDK before its ads load.
    static void ForwardStoredChoice();

    static void RegisterType(Reflect::Registry& registry);

private:
    static inline Engine::RefBase toldSource_;
};

} // namespace HalvornTools::GDPR
