/*
 * Builds the store link from the running application's own identifier and describes the one stored
 * settings field to the reflection registry under a fixed name.
 */
#include "HalvornTools/services/Share/ShareSettings.h"

#include "platform/engine/sdl/Application.h"

namespace HalvornTools::Share {

std::string ShareSettings::gameLink()
{
    return std::string(kStoreAddress) + "/store/apps/details?id=" + Engine::Application::identifier();
}

void ShareSettings::RegisterType(Reflect::Registry& registry)
{
    registry.Class<ShareSettings>("HalvornTools.Share.ShareSettings").Field("gameNameIOS", &ShareSettings::gameNameIOS);
}

} // namespace HalvornTools::Share
