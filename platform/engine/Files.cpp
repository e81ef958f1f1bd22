/*
 * Finds the folder the app keeps its data in, and reads, writes and deletes whole files there or
 * at any other path. The folder is worked out afresh on each call of persistentDataPath, so a new
 * override or a changed environment variable counts from the next call. Both read methods share
 * ReadWhole and both write methods share WriteFileAtomically. The state kept between calls is the
 * override folder and the set of folders already swept.
 */
#include "platform/engine/Files.h"

#include "platform/engine/AtomicFile.h"
#include "platform/engine/IOError.h"
#include "platform/engine/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace Engine {

namespace {

// A function-local static is built on first use, so the override can be set even while other
// statics are still being initialised. Empty means no override.
std::filesystem::path& OverrideFolder()
{
    static std::filesystem::path folder;
    return folder;
}

std::string ReadWhole(const std::filesystem::path& path)
{
    std::error_code error;
    // On Linux a folder can be opened as a stream and fails only when read, so it is refused up
    // front. A missing path gives false here and is reported by the open below.
    if (std::filesystem::is_directory(path, error)) throw IOError("Could not read " + path.string() + ": it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IOError("Could not read " + path.string() + ": " + std::strerror(errno));
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw IOError("Could not read " + path.string() + ": " + std::strerror(errno));
    return content;
}

} // namespace

std::filesystem::path Files::UserFolder(const char* xdgVariable, const char* homeFallback)
{
    const char* xdg = std::getenv(xdgVariable);
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "Roadix";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / homeFallback / "Roadix";
}

std::string Files::persistentDataPath()
{
    std::filesystem::path folder = OverrideFolder();
    if (folder.empty()) {
        const char* env = std::getenv("ROADIX_DATA_DIR");
        // The environment folder is used exactly as given; only UserFolder appends the app's own
        // subfolder.
        folder = env && *env ? std::filesystem::path(env) : UserFolder("XDG_DATA_HOME", ".local/share");
    }
    std::error_code error;
    // A folder that already exists is no error, so this can run on every call.
    std::filesystem::create_directories(folder, error);
    if (error) throw IOError("Could not create the data folder " + folder.string() + ": " + error.message());
    // Once per folder and run, before anything is written there.
    static std::set<std::string> swept;
    // The insert succeeds only the first time a folder's text is seen, so an override set later in
    // the run gets its own sweep.
    if (swept.insert(folder.string()).second) {
        if (int removed = RemoveLeftoverTemporaryFiles(folder))
            Debug::LogWarning(Format("Removed {0} temporary file(s) left in {1} by a write that did not finish",
                                     removed, folder.string()));
    }
    return folder.string();
}

void Files::SetPersistentDataPath(const std::filesystem::path& folder) { OverrideFolder() = folder; }

bool Files::Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::vector<std::uint8_t> Files::ReadAllBytes(const std::filesystem::path& path)
{
    auto text = ReadWhole(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string Files::ReadAllText(const std::filesystem::path& path) { return ReadWhole(path); }

void Files::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    WriteFileAtomically(path, bytes.data(), bytes.size());
}

void Files::WriteAllText(const std::filesystem::path& path, std::string_view text)
{
    WriteFileAtomically(path, text.data(), text.size());
}

bool Files::Delete(const std::filesystem::path& path)
{
    std::error_code error;
    // An empty folder is removed as well; one with content sets the error and throws.
    bool removed = std::filesystem::remove(path, error);
    if (error) throw IOError("Could not delete " + path.string() + ": " + error.message());
    return removed;
}

} // namespace Engine
