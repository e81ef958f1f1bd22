/*
 * Describes the settings class and its nested per-version entry to the reflection registry, field
 * by field. Each RegisterType returns early when its type is already known, so a repeated call
 * adds nothing.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"

namespace HalvornTools::ECSGame::DataMigration {

void MigrationSettings::VersionMetaData::RegisterType(Reflect::Registry& registry)
{
    using V = VersionMetaData;
    if (registry.Find<V>()) return;
    registry.Class<V>("HalvornTools.ECSGame.DataMigration.MigrationSettings+VersionMetaData")
        .Serializable()
        .Field("version", &V::version)
        .Field("metaData", &V::metaData)
        .Field("shownVersion", &V::shownVersion)
        .Field("whatsNew", &V::whatsNew)
        .Field("noWhatsNewOk", &V::noWhatsNewOk)
        .Field("testSave", &V::testSave)
        .Field("noTestSaveOk", &V::noTestSaveOk)
        .Field("dontForget", &V::dontForget);
}

void MigrationSettings::RegisterType(Reflect::Registry& registry)
{
    // Comes before the early return, so the element type of metaDatas is registered even if the
    // settings class already is.
    VersionMetaData::RegisterType(registry);
    if (registry.Find<MigrationSettings>()) return;
    registry.Class<MigrationSettings>("HalvornTools.ECSGame.DataMigration.MigrationSettings")
        .Field("metaDatas", &MigrationSettings::metaDatas)
        .Field("debugShowMigrationFrom", &MigrationSettings::debugShowMigrationFrom);
}

} // namespace HalvornTools::ECSGame::DataMigration
