/*
 * Loads text and JSON by name from a resource folder, without caching. PathOf turns a name and
 * extension into the path of an existing file or nothing, Read fetches its contents, and LoadJson
 * parses them. A missing resource is answered quietly, while one that exists but cannot be read or
 * parsed is logged; both give an empty optional.
 */
#include "platform/engine/Resources.h"

#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>
#include <system_error>

namespace Engine {

namespace {

std::filesystem::path& OverrideFolder()
{
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path BesideBinary()
{
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the /proc link cannot be read, the folder is looked for under the working directory.
    if (error) return std::filesystem::current_path(error) / "resources";
    return exe.parent_path() / "resources";
}

// Names are relative: an absolute name or one that climbs out of the folder finds nothing.
std::optional<std::filesystem::path> PathOf(const std::string& name, const char* extension)
{
    std::filesystem::path relative(name + extension);
    if (name.empty() || relative.is_absolute()) return std::nullopt;
    // Compares whole path components, so "../x" is refused while "a..b" is allowed.
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    auto path = Resources::directory() / relative;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

std::optional<std::string> Read(const std::filesystem::path& path)
{
    try {
        return Files::ReadAllText(path);
    } catch (const std::exception& e) {
        Debug::LogError(Format("Resource {0} cannot be read: {1}", path.string(), e.what()));
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> Resources::LoadText(const std::string& name)
{
    // The .txt file wins when both exist; if it cannot be read, the .json file is not tried.
    if (auto path = PathOf(name, ".txt")) return Read(*path);
    if (auto path = PathOf(name, ".json")) return Read(*path);
    return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& name)
{
    auto path = PathOf(name, ".json");
    if (!path) return std::nullopt;
    auto text = Read(*path);
    if (!text) return std::nullopt;
    std::string error;
    std::optional<nlohmann::json> parsed = JsonText::TryParse(*text, &error);
    if (!parsed) Debug::LogError(Format("Resource {0} is not valid JSON: {1}", path->string(), error));
    return parsed;
}

// Also true for a name that has only a .txt file, for which LoadJson finds nothing.
bool Resources::Exists(const std::string& name) { return PathOf(name, ".txt") || PathOf(name, ".json"); }

std::filesystem::path Resources::directory()
{
    const auto& folder = OverrideFolder();
    return folder.empty() ? BesideBinary() : folder;
}

void Resources::SetDirectory(const std::filesystem::path& folder) { OverrideFolder() = folder; }

} // namespace Engine
