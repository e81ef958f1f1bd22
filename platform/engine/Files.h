#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The app's persistent data folder and whole-file access.
//
// The folder is, first match wins: the one set with SetPersistentDataPath (the --data-dir
// flag), $ROADIX_DATA_DIR, $XDG_DATA_HOME/Roadix, ~/.local/share/Roadix. It is created on
// first use. Every write replaces the file atomically (see WriteFileAtomically), so a crash
// mid-write leaves the old content. Failures throw IOError.
class Files {
public:
    static std::string persistentDataPath();
    // An empty path goes back to the environment's choice.
    static void SetPersistentDataPath(const std::filesystem::path& folder);

    static bool Exists(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path);
    static std::string ReadAllText(const std::filesystem::path& path);
    static void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // True when a file was removed; a missing file is not an error.
    static bool Delete(const std::filesystem::path& path);

    // $XDG_<kind>_HOME/Roadix, else ~/<fallback>/Roadix (kind "DATA" or "CONFIG").
    static std::filesystem::path UserFolder(const char* xdgVariable, const char* homeFallback);
};

} // namespace Engine
