#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"

namespace HalvornTools {

// The toolkit's persistent object: the first one of the process survives every scene load,
// and copies placed in later scenes remove themselves.
class HalvornManager : public ComponentHasInstance<HalvornManager> {
public:
    static constexpr const char* AssetsFolder = "Assets";
    static constexpr const char* MainPluginName = "HalvornTools";
    static constexpr const char* MainPluginFolder = "Assets/HalvornTools";
    static constexpr const char* GeneratedFolder = "Assets/HalvornToolsGenerated";

    void Awake() override;
};

} // namespace HalvornTools
