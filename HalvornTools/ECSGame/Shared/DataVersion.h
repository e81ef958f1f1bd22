#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

namespace HalvornTools::ECSGame {

// The data version of the save layout, written into every save and shown in the build text.
class DataVersion : public SettingsScriptable<DataVersion> {
public:
    static int versionInd() { return instance()._versionInd; }

    static void RegisterType(Reflect::Registry& registry);

private:
    int _versionInd = 1;
};

} // namespace HalvornTools::ECSGame
