#include "platform/engine/AtomicFile.h"

#include "platform/engine/IOError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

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
    std::string pattern = (folder / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
    temp.fd = ::mkstemp(pattern.data());
    if (temp.fd < 0) Fail(path, "creating the temporary file", errno);
    temp.path = pattern;

    struct stat old {};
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

} // namespace Engine
