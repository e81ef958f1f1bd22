/*
 * Writes a file by filling a sibling temporary file and renaming it over the target, and clears
 * out such temporaries that an interrupted run left behind. The writer goes in a fixed order:
 * create, set permissions, write, sync, close, rename, then sync the folder. A failure to create,
 * write, sync, close or rename throws through Fail, and TempFile's destructor then closes and
 * unlinks what was made. Both halves share the name pattern built on kTemporaryMark, so a change
 * to one must reach the other.
 */
#include "platform/engine/AtomicFile.h"

#include "platform/engine/IOError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

constexpr const char* kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryMarkLength = 5;
constexpr std::size_t kTemporarySuffix = 6; // the XXXXXX that mkstemp fills in

bool IsLeftoverTemporary(const std::string& name)
{
    // The shortest accepted name is 1 + 5 + 6 = 12 characters, which also keeps the unsigned
    // subtraction below from wrapping. For ".a.tmp-Xy12Zq", 13 characters, the mark is looked for
    // at 13 - 6 - 5 = 2.
    if (name.size() < 1 + kTemporaryMarkLength + kTemporarySuffix || name.front() != '.') return false;
    const std::size_t mark = name.size() - kTemporarySuffix - kTemporaryMarkLength;
    return name.compare(mark, kTemporaryMarkLength, kTemporaryMark) == 0;
}

[[noreturn]] void Fail(const std::filesystem::path& path, const char* what, int error)
{
    throw IOError("Could not write " + path.string() + ": " + what + ": " + std::strerror(error));
}

// Removes the temporary file unless the rename took it over.
struct TempFile {
    std::string path;
    int fd = -1;
    bool keep = false;
    ~TempFile()
    {
        if (fd >= 0) ::close(fd);
        if (!keep && !path.empty()) ::unlink(path.c_str());
    }
};

} // namespace

void WriteFileAtomically(const std::filesystem::path& path, const void* data, std::size_t size)
{
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    TempFile temp;
    std::string pattern = (folder / ("." + path.filename().string() + kTemporaryMark + "XXXXXX")).string();
    temp.fd = ::mkstemp(pattern.data());
    if (temp.fd < 0) Fail(path, "creating the temporary file", errno);
    temp.path = pattern;

    struct stat old {};
    // mkstemp creates the file with access for its owner alone, so the target's mode is carried
    // over, or 0644 set for a new file.
    if (::stat(path.c_str(), &old) == 0) ::fchmod(temp.fd, old.st_mode & 07777);
    else ::fchmod(temp.fd, 0644);

    const char* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    while (written < size) {
        ssize_t n = ::write(temp.fd, bytes + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(path, "writing", errno);
        }
        if (n == 0) Fail(path, "writing", EIO);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(temp.fd) != 0) Fail(path, "syncing", errno);
    // Given up before close, so that a failed close does not make the destructor close the same
    // descriptor again.
    int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0) Fail(path, "closing", errno);

    if (::rename(temp.path.c_str(), path.c_str()) != 0) Fail(path, "renaming the temporary file", errno);
    temp.keep = true;

    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

int RemoveLeftoverTemporaryFiles(const std::filesystem::path& folder)
{
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || !IsLeftoverTemporary(it->path().filename().string())) continue;
        if (std::filesystem::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

} // namespace Engine
