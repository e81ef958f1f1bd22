#include "HalvornTools/interface/InfoNotification.h"

namespace HalvornTools::UI {

void InfoNotificationSettings::RegisterType(Reflect::Registry& registry)
{
    // The template is built in code, not read from the resource.
    registry.Class<InfoNotificationSettings>("HalvornTools.UI.InfoNotificationSettings");
}

} // namespace HalvornTools::UI
