/*
 * Finds an SDK key in the environment or the per-user JSON file. A missing or malformed file
 * yields an empty string, not an exception.
 */
#include "HalvornTools/services/Integrations/SdkKeys.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace HalvornTools::Integrations {

std::filesystem::path SdkKeys::FilePath()
{
    std::filesystem::path folder = Engine::Files::UserFolder("XDG_CONFIG_HOME", ".config");
    // An empty folder is returned as it is; appending to it would give a path relative to the
    // working directory.
    return folder.empty() ? folder : folder / "sdk-keys.json";
}

std::string SdkKeys::Get(const char* environmentName, const char* fileKey)
{
    if (const char* value = std::getenv(environmentName); value && *value) return value;
    const std::filesystem::path path = FilePath();
    std::error_code error;
    // With the error code, a failed check does not throw and counts as no file.
    if (path.empty() || !std::filesystem::exists(path, error)) return "";
    std::ifstream in(path, std::ios::binary);
    // The false turns parse exceptions off; bad text gives a discarded value instead.
    nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        Engine::Debug::LogError("The SDK keys file " + path.string() + " is not a JSON object; no keys are read from it");
        return "";
    }
    auto it = file.find(fileKey);
    if (it == file.end() || !it->is_string()) return "";
    return it->get<std::string>();
}

} // namespace HalvornTools::Integrations
