/*
 * Appends JSON objects to a per-backend file, one per line, and reads them back. Write and Sync
 * each open and close their own descriptor, so no file handle is held between calls. Failures end
 * in a log message or a silent return, not in an error to the caller.
 */
#include "platform/sdk/EventLog.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Sdk {

namespace {

// Loops because write may accept only part of the text: if 60 of 100 bytes go out, the next pass
// sends the remaining 40 from offset 60. An interrupted call is retried, and a result of 0 counts
// as failure so the loop cannot spin.
bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::filesystem::path EventLog::path() const
{
    return std::filesystem::path(Engine::Files::persistentDataPath()) / ("events-" + backend_ + ".jsonl");
}

void EventLog::Write(const nlohmann::ordered_json& line)
{
    const std::filesystem::path file = path();
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Engine::Debug::LogError("The " + backend_ + " event file " + file.string() + " cannot be opened: " +
                                std::strerror(errno));
        return;
    }
    // One write per line, so lines of one file never interleave.
    if (!WriteAll(fd, line.dump() + "\n"))
        Engine::Debug::LogError("An event could not be written to " + file.string() + ": " + std::strerror(errno));
    ::close(fd);
}

void EventLog::Sync()
{
    const std::filesystem::path file = path();
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // fsync works on the file rather than the descriptor, so it also covers lines written through
    // descriptors already closed.
    if (::fsync(fd) != 0)
        Engine::Debug::LogError("The event file " + file.string() + " could not be synced: " + std::strerror(errno));
    ::close(fd);
}

std::vector<nlohmann::ordered_json> EventLog::Read(const std::filesystem::path& path)
{
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        // With exceptions turned off, a bad line comes back as a discarded value instead of
        // throwing.
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
    }
    return lines;
}

} // namespace Sdk
