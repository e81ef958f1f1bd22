#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace Sdk {

// What an outside SDK stand-in sends: one JSON object per line, appended to
// "events-<backend>.jsonl" in the app's data folder, so every event can be read back. Each
// line reaches the file when it is written; Sync() also makes it durable (fsync). A crash
// can cut at most the line being written; readers skip a line that does not parse.
class EventLog {
public:
    explicit EventLog(std::string backend) : backend_(std::move(backend)) {}

    std::filesystem::path path() const;
    // Write failures are logged, never thrown: losing a record must not stop the game.
    void Write(const nlohmann::ordered_json& line);
    void Sync();

    // The lines that parse, in order (empty when there is no file).
    static std::vector<nlohmann::ordered_json> Read(const std::filesystem::path& path);

private:
    std::string backend_;
};

} // namespace Sdk
