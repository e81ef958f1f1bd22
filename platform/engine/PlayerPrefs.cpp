/*
 * Keeps typed settings in one in-memory JSON object and exchanges it with a file. Getters go
 * through Find and setters through Put; both call EnsureLoaded, which reads the file on first use
 * and decides whether saving is allowed. Changes only raise the dirty flag, and Save writes the
 * whole object back. SetFilePath and Reload replace the state, so the next access loads afresh.
 * The state is shared without a lock.
 */
#include "platform/engine/PlayerPrefs.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Files.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace Engine {

namespace {

struct PrefsState {
    std::filesystem::path path;
    nlohmann::json values = nlohmann::json::object();
    bool loaded = false;
    bool dirty = false;
    // Set when something that could not be loaded or checked may still occupy the path; Save then
    // fails instead of replacing it.
    bool saveRefused = false;
};

PrefsState& State()
{
    static PrefsState state;
    return state;
}

std::filesystem::path DefaultPath() { return Files::UserFolder("XDG_CONFIG_HOME", ".config") / "prefs.json"; }

std::filesystem::path CurrentPath()
{
    const PrefsState& s = State();
    return s.path.empty() ? DefaultPath() : s.path;
}

std::string Timestamp()
{
    using namespace std::chrono;
    auto now = system_clock::to_time_t(system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

void MoveAside(const std::filesystem::path& path, const std::string& reason)
{
    PrefsState& s = State();
    std::filesystem::path aside = path;
    aside += ".corrupt-" + Timestamp();
    // A rename would replace an existing file of that name, so a taken name gets a suffix: a
    // second bad file within the same second ends in "-1", a third in "-2".
    for (int n = 1; std::filesystem::exists(aside); ++n) {
        aside = path;
        aside += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        s.saveRefused = true;
        Debug::LogError(Format("Preferences file {0} is unreadable ({1}) and could not be moved aside ({2}); "
                               "preferences will not be saved this session",
                               path.string(), reason, error.message()));
        return;
    }
    Debug::LogError(Format("Preferences file {0} is unreadable ({1}); moved it to {2} and started empty",
                           path.string(), reason, aside.string()));
}

void EnsureLoaded()
{
    PrefsState& s = State();
    if (s.loaded) return;
    // Set before any reading, so a failed load is not repeated on each access, and a log listener
    // that reads a preference during the errors below does not start a second load.
    s.loaded = true;
    s.values = nlohmann::json::object();
    s.dirty = false;
    s.saveRefused = false;

    std::filesystem::path path = CurrentPath();
    if (path.has_parent_path()) {
        if (int removed = RemoveLeftoverTemporaryFiles(path.parent_path()))
            Debug::LogWarning(Format("Removed {0} temporary file(s) left beside {1} by a save that did not finish",
                                     removed, path.string()));
    }
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (!std::filesystem::exists(status)) {
        // A missing file is the normal empty start and may be saved later. Any other error leaves
        // open whether a file is there, so saving is refused.
        if (error && error != std::errc::no_such_file_or_directory) {
            s.saveRefused = true;
            Debug::LogError(Format("Preferences file {0} cannot be checked ({1}); preferences will not be saved",
                                   path.string(), error.message()));
        }
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        // Not ours to move or replace: whatever is there stays, and the store stays in memory.
        s.saveRefused = true;
        Debug::LogError(Format("Preferences file {0} is a folder or another non-file; it is left as it is, the "
                               "preferences start empty and will not be saved this session",
                               path.string()));
        return;
    }
    std::string text;
    try {
        text = Files::ReadAllText(path);
    } catch (const std::exception& e) {
        MoveAside(path, e.what());
        return;
    }
    std::string parseError;
    std::optional<nlohmann::json> parsed = JsonText::TryParse(text, &parseError);
    if (!parsed) {
        MoveAside(path, "not valid JSON: " + parseError);
        return;
    }
    // Valid JSON such as [1, 2] is refused too, because Put stores by key and nlohmann's
    // operator[] throws for a string key on an array.
    if (!parsed->is_object()) {
        MoveAside(path, "not a JSON object");
        return;
    }
    s.values = std::move(*parsed);
}

// dump() checks strings as it writes them and by default throws type_error on invalid UTF-8; only
// that outcome matters, so the written text is discarded.
bool IsUtf8(const std::string& text)
{
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

// The pointer leads into the stored object and holds only until the store changes; the getters
// copy the value out at once.
const nlohmann::json* Find(const std::string& key)
{
    EnsureLoaded();
    const auto& values = State().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(const std::string& key, nlohmann::json value)
{
    // JSON holds UTF-8 text only; anything else would be saved mangled, so it is not stored
    // and the key keeps what it held.
    if (!IsUtf8(key)) {
        Debug::LogError("Preferences: a key that is not UTF-8 text was not stored");
        return;
    }
    if (value.is_string() && !IsUtf8(value.get_ref<const std::string&>())) {
        Debug::LogError(Format("Preferences: the text for {0} is not UTF-8 and was not stored; the key keeps its "
                               "stored value",
                               key));
        return;
    }
    EnsureLoaded();
    PrefsState& s = State();
    s.values[key] = std::move(value);
    // Raised even when the new value equals the old one.
    s.dirty = true;
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue)
{
    const nlohmann::json* value = Find(key);
    // A stored 5.0 is a float to JSON and answers the default here. A stored 3000000000 is an
    // integer but exceeds the int maximum of 2147483647, so the range check below answers the
    // default rather than a truncated number.
    if (!value || !value->is_number_integer()) return defaultValue;
    auto number = value->get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(number);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue)
{
    const nlohmann::json* value = Find(key);
    if (!value) return defaultValue;
    // JSON has no NaN or infinities; they are stored as these strings.
    if (value->is_string()) {
        const auto& text = value->get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        return defaultValue;
    }
    if (!value->is_number_float()) return defaultValue;
    return static_cast<float>(value->get<double>());
}

void PlayerPrefs::SetFloat(const std::string& key, float value)
{
    // nlohmann writes a NaN or infinity as null, which would lose the value, hence the strings.
    // Finite values stay JSON floats: 2.0f is written as 2.0, so GetFloat, which refuses integers,
    // still reads it after a reload.
    if (std::isnan(value)) Put(key, "NaN");
    else if (std::isinf(value)) Put(key, value > 0 ? "Infinity" : "-Infinity");
    else Put(key, static_cast<double>(value));
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue)
{
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_string()) return defaultValue;
    return value->get<std::string>();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Put(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(const std::string& key)
{
    EnsureLoaded();
    if (State().values.erase(key) > 0) State().dirty = true;
}

void PlayerPrefs::DeleteAll()
{
    EnsureLoaded();
    PrefsState& s = State();
    if (!s.values.empty()) s.dirty = true;
    s.values = nlohmann::json::object();
}

bool PlayerPrefs::Save()
{
    PrefsState& s = State();
    // Without a load or a change there is nothing to write, and that counts as success even while
    // saving is refused.
    if (!s.loaded || !s.dirty) return true;
    std::filesystem::path path = CurrentPath();
    if (s.saveRefused) {
        Debug::LogError(Format("Preferences not saved: {0} could not be read or moved aside", path.string()));
        return false;
    }
    try {
        std::error_code error;
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
        Files::WriteAllText(path, s.values.dump(2) + "\n");
        // Cleared only after the write returns, so after a failure the next Save tries again.
        s.dirty = false;
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(Format("Preferences not saved: {0}", e.what()));
        return false;
    }
}

std::filesystem::path PlayerPrefs::filePath() { return CurrentPath(); }

void PlayerPrefs::SetFilePath(const std::filesystem::path& path)
{
    State() = PrefsState{};
    State().path = path;
}

void PlayerPrefs::Reload()
{
    // Copied first because the reset below also clears the path; the file itself is read on the
    // next access.
    std::filesystem::path path = State().path;
    State() = PrefsState{};
    State().path = path;
}

} // namespace Engine
