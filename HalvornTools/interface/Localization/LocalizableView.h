#pragma once

#include "HalvornTools/interface/Localization/WithLocalizationCallbackInRuntime.h"

#include <string>

namespace HalvornTools {

// A text shown through a localization key.
class LocalizableView : public WithLocalizationCallbackInRuntime {
public:
    // The text may stay as it is when the key has no translation.
    bool okWithoutLocalization = false;
    std::string localizationKey;
};

} // namespace HalvornTools
