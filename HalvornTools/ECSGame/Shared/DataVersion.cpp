/*
 * Describes the data version settings class for reflection, passing PrivateSerialized along with
 * its one private field.
 */
#include "HalvornTools/ECSGame/Shared/DataVersion.h"

namespace HalvornTools::ECSGame {

void DataVersion::RegisterType(Reflect::Registry& registry)
{
    registry.Class<DataVersion>("HalvornTools.ECSGame.DataVersion")
        .Field("_versionInd", &DataVersion::_versionInd, SettingsResources::PrivateSerialized());
}

} // namespace HalvornTools::ECSGame
