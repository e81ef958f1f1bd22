#pragma once

#include "platform/ecs/World.h"

#include <functional>
#include <string>

namespace HalvornTools::ECSGame {

// The glue between the game root, the world save file and the developer mail.
class Serialization {
public:
    // Set by TryLoadWorld when a save was found but could not be read or rebound.
    static inline bool migrationFailing = false;

    // The persistent data folder followed by "/SaveWorld.dat".
    static std::string path();
    // Where a save that failed to load is kept, so that the next save cannot overwrite it.
    static std::string brokenPath();
    // The entity store of the active world; nullptr when there is none.
    static Ecs::World* manager() { return Ecs::World::Active(); }

    // Destroys every entity of the active world.
    static void ClearWorld();
    // Captures the active world and writes it to path(); a failed write is logged.
    static void SaveWorld();
    // Rebuilds the active world from path(). False when there is no file, the file is rejected,
    // the rebind reports a mismatch or anything throws; after a failure the file is moved to
    // brokenPath() (and, in release builds, first mailed with the reason "Broken save").
    // onMigratedFromTo is accepted for callers that want it and never called.
    static bool TryLoadWorld(const std::function<void(int, int)>& onMigratedFromTo = {});
    // Mails the save file's bytes as base64 text, titled with the reason, without waiting;
    // a missing file throws Engine::IOError and sends nothing.
    static void SendSaveToDeveloper(const std::string& reason);

    static void DeleteSave();
    // Writes the bytes of a base64 text as the save file.
    static void ApplySaveFromStr(const std::string& saveStr);
    static bool saveExists();
    static bool canLoad() { return false; }

private:
    static void KeepBrokenSave();
};

} // namespace HalvornTools::ECSGame
