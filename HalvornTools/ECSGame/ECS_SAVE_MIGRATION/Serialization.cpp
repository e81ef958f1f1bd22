/*
 * Saves the active world to one file, loads it back, and handles files that will not load. A load
 * goes from the file to unversioned data and from there into the world; each failure ends in a log
 * entry and a false result instead of an exception. A save that fails is moved aside, after being
 * mailed in release builds if reading or rebinding it failed.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/Serialization.h"

#include "HalvornTools/Async/AwaitExtensions.h"
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "HalvornTools/Reflection/SerializationUtils.h"
#include "HalvornTools/services/EmailToDevs.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/StackTrace.h"

#include <filesystem>
#include <system_error>

namespace HalvornTools::ECSGame {

using DataMigration::UnversionedWorldData;
using DataMigration::UnversioningConverter;

std::string Serialization::path() { return Engine::Files::persistentDataPath() + "/SaveWorld.dat"; }
std::string Serialization::brokenPath() { return Engine::Files::persistentDataPath() + "/SaveWorld.broken.dat"; }

void Serialization::ClearWorld()
{
    Ecs::World* world = manager();
    if (world == nullptr) return;
    const std::vector<Ecs::Entity> all = world->GetAllEntities();
    world->DestroyEntities(all);
}

void Serialization::SaveWorld()
{
    UnversioningConverter::VersionedToUnversioned().SaveVersionIndependant(path());
}

bool Serialization::TryLoadWorld([[maybe_unused]] const std::function<void(int, int)>& onMigratedFromTo)
{
    // Reset on each call, so the flag describes the latest load; a missing file leaves it false.
    migrationFailing = false;
    if (!saveExists()) return false;
    bool result = false;
    bool rejected = false;
    try {
        std::optional<UnversionedWorldData> data = UnversionedWorldData::LoadVersionIndependant(path());
        if (!data) {
            Engine::Debug::LogError("save is not a world save, its version words differ; it is kept as " + brokenPath());
            // A rejected file is set aside like a broken one, but migrationFailing stays false and
            // so it is not mailed.
            rejected = true;
        } else if (UnversioningConverter::UnversionedToVersioned(*data)) {
            result = true;
        } else {
            Engine::Debug::LogError("save is invaid, UnversionedToVersioned failed");
            migrationFailing = true;
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string(e.what()) + " at " + Engine::CaptureStackTrace());
        // Does nothing when e carries no nested exception. One level is logged, and an inner
        // exception of another type is swallowed.
        try {
            std::rethrow_if_nested(e);
        } catch (const std::exception& inner) {
            Engine::Debug::LogError(std::string("Inner exception:\n") + inner.what() + " at " + Engine::CaptureStackTrace());
        } catch (...) {
        }
        migrationFailing = true;
    }
    // Mailing must come before KeepBrokenSave, since it reads the file at path() and the rename
    // takes it away from there. Its own try block lets the rename happen even if mailing throws.
    if (BuildModeSettings::release() && migrationFailing) {
        try {
            SendSaveToDeveloper("Broken save");
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, "mailing the broken save");
        }
    }
    if (!result && (migrationFailing || rejected)) KeepBrokenSave();
    return result;
}

void Serialization::KeepBrokenSave()
{
    // With an error code the rename reports failure without throwing. It replaces an earlier file
    // at brokenPath(), so one broken save is kept at a time.
    std::error_code error;
    std::filesystem::rename(path(), brokenPath(), error);
    if (error) Engine::Debug::LogError("the broken save could not be kept aside: " + error.message());
}

void Serialization::SendSaveToDeveloper(const std::string& reason)
{
    const std::vector<std::uint8_t> bytes = Engine::Files::ReadAllBytes(path());
    AwaitExtensions::WrapErrors(EmailToDevs::Send(reason, SerializationUtils::EncodeToString(bytes)));
}

void Serialization::DeleteSave() { Engine::Files::Delete(path()); }

void Serialization::ApplySaveFromStr(const std::string& saveStr)
{
    std::optional<SerializationUtils::Bytes> bytes = SerializationUtils::DecodeFromString(saveStr);
    // Text that does not decode results in an empty save file being written, without an error to
    // the caller.
    Engine::Files::WriteAllBytes(path(), bytes ? *bytes : SerializationUtils::Bytes());
}

bool Serialization::saveExists() { return Engine::Files::Exists(path()); }

} // namespace HalvornTools::ECSGame
