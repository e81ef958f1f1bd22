#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "HalvornTools/ECSGame/Shared/DataVersion.h"

// Apart from the codec, so that the file reader builds without the settings objects.
namespace HalvornTools::ECSGame::DataMigration {

WorldMetaData WorldMetaData::CreateCurrent()
{
    return CreateCurrent(WorldMetaDataUtils::Current(), ECSGame::DataVersion::versionInd());
}

} // namespace HalvornTools::ECSGame::DataMigration
