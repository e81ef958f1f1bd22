#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace Tests {

// An "xdg-open" first on PATH that only writes down the links it is given, one a line, for as
// long as this object lives: what SDL's URL opener hands the desktop can be read back.
class RecordingXdgOpen {
public:
    explicit RecordingXdgOpen(const std::filesystem::path& folder) : bin_(folder / "bin"), record_(folder / "opened.txt")
    {
        std::filesystem::create_directories(bin_);
        const auto script = bin_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << record_.string() << "'\n";
        chmod(script.c_str(), 0755);
        const char* path = std::getenv("PATH");
        savedPath_ = path ? std::optional<std::string>(path) : std::nullopt;
        setenv("PATH", (bin_.string() + ":" + savedPath_.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    ~RecordingXdgOpen()
    {
        if (savedPath_)
            setenv("PATH", savedPath_->c_str(), 1);
        else
            unsetenv("PATH");
    }
    RecordingXdgOpen(const RecordingXdgOpen&) = delete;
    RecordingXdgOpen& operator=(const RecordingXdgOpen&) = delete;

    std::vector<std::string> Opened() const
    {
        std::vector<std::string> lines;
        std::ifstream file(record_);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
    // The opener runs as a process of its own: waits, within a bound, until count links are in.
    std::vector<std::string> WaitForOpened(std::size_t count) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::vector<std::string> lines = Opened();
        while (lines.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            lines = Opened();
        }
        return lines;
    }

private:
    std::filesystem::path bin_;
    std::filesystem::path record_;
    std::optional<std::string> savedPath_;
};

} // namespace Tests
