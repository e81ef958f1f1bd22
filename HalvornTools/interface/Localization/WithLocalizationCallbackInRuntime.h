#pragma once

#include "platform/engine/Behaviour.h"

namespace HalvornTools {

// Base of the views the localization module refreshes when the language changes.
class WithLocalizationCallbackInRuntime : public Engine::Behaviour {
protected:
    WithLocalizationCallbackInRuntime() = default;
    WithLocalizationCallbackInRuntime(const WithLocalizationCallbackInRuntime&) = default;
};

} // namespace HalvornTools
