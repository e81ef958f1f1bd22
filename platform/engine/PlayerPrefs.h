#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The per-app key-value store of integers, floats and strings.
//
// Kept in memory and written by Save (and by the runtime on quit) to a JSON object file, by
// default $XDG_CONFIG_HOME/Roadix/prefs.json (~/.config/Roadix/prefs.json). Each key holds one
// value; reading it as another type answers the default. The file is read on first use: a
// missing file is an empty store; a file that cannot be parsed is renamed to
// "prefs.json.corrupt-<timestamp>" with an error in the log and the store starts empty; when
// even that rename fails, the store stays empty and refuses to save, so the old file is never
// overwritten. Nesting deeper than JsonText::kMaxDepth counts as unreadable. A folder (or any
// non-file) in the file's place is left alone: an error in the log, an empty store that does
// not save. Temporary files of a save that was killed before its rename are removed when the
// file is read. Values the store does not understand are kept and written back unchanged.
// A key or text that is not UTF-8 is not stored (an error in the log; the key keeps its value).
class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the file atomically when something changed; errors are logged, false then.
    static bool Save();

    static std::filesystem::path filePath();
    // Points the store at another file and forgets what is in memory (unsaved changes are
    // dropped); the file is read on next use. An empty path restores the default.
    static void SetFilePath(const std::filesystem::path& path);
    // Forgets the memory and reads the file again, as a restart of the app would.
    static void Reload();
};

} // namespace Engine
