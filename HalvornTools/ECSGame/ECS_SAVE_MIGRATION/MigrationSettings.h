#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// One entry per data version for the development tools: the version's saved layout, what is
// new in it and the reminders of its release. Nothing in the game reads it.
class MigrationSettings : public SettingsScriptable<MigrationSettings> {
public:
    struct VersionMetaData {
        std::int32_t version = -1;
        // The layout's text form (WorldMetaData::EncodeToString).
        std::string metaData;
        std::string shownVersion;
        std::string whatsNew;
        bool noWhatsNewOk = false;
        std::string testSave;
        bool noTestSaveOk = false;
        std::string dontForget;

        static void RegisterType(Reflect::Registry& registry);
    };

    std::vector<VersionMetaData> metaDatas;
    // -1: none.
    std::int32_t debugShowMigrationFrom = -1;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::ECSGame::DataMigration
