/*
 * Tries a save out in a throwaway world and turns the ways it can fail into one line of text.
 * Types are registered and the log listener is in place before the file is read, because a
 * mismatch may show up as a logged error rather than as an exception or a failed result.
 */
#include "SaveCheck.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.h"
#include "game/meta/CarRoot.h"
#include "platform/ecs/World.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Registry.h"

#include <exception>
#include <filesystem>

namespace Roadix {

using HalvornTools::ECSGame::DataMigration::UnversionedWorldData;
using HalvornTools::ECSGame::DataMigration::UnversioningConverter;
using HalvornTools::ECSGame::DataMigration::WorldMetaDataUtils;

std::optional<std::string> SaveProblem(const std::string& path)
{
    // With the error code overload, a path that cannot be examined counts as missing instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "there is no save file " + path;

    // The types the game's root describes before it loads its save.
    CarRoot::RegisterTypes(Reflect::Registry::Global());
    // The reader reports a field or type that does not fit through the log.
    std::string firstError;
    // Declared after firstError, so it is destroyed before the string its lambda refers to.
    const Engine::Subscription errors = Engine::Debug::Listen(
        [&firstError](const std::string& message, const std::string&, Engine::LogType type) {
            if (firstError.empty() && type != Engine::LogType::Log && type != Engine::LogType::Warning)
                firstError = message;
        });
    try {
        const std::optional<UnversionedWorldData> data = UnversionedWorldData::LoadVersionIndependant(path);
        if (!data) return "not a world save: its version words differ";
        Ecs::World scratch(Reflect::Registry::Global());
        if (!UnversioningConverter::UnversionedToVersioned(*data, scratch, *WorldMetaDataUtils::Of(scratch.registry())))
            return "the save does not fit the game's types: " + firstError;
    } catch (const std::exception& e) {
        return std::string("the save cannot be read: ") + e.what();
    }
    // A conversion that reports success still counts as faulty if an error was logged on the way.
    if (!firstError.empty()) return firstError;
    return std::nullopt;
}

} // namespace Roadix
