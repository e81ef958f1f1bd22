#include "HalvornTools/interface/TouchViews.h"

namespace HalvornTools::UI {

void TouchSettings::RegisterType(Reflect::Registry& registry)
{
    // The pictures are assets given in code; only the flag comes from the resource.
    registry.Class<TouchSettings>("HalvornTools.UI.TouchSettings").Field("okIfNoPics", &TouchSettings::okIfNoPics);
}

} // namespace HalvornTools::UI
