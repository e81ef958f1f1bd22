#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Engine {

// Built-in resources: files under the resources folder, named without extension
// ("HLVSettings" is resources/HLVSettings.json, "Windows/Main" a file in a subfolder).
// The folder is resources/ beside the running binary unless set (tests set it to the source
// tree's resources/). A missing resource answers none and logs nothing; one that exists but
// cannot be read or parsed (nesting deeper than JsonText::kMaxDepth included) answers none
// with an error in the log.
class Resources {
public:
    // <name>.txt, else <name>.json.
    static std::optional<std::string> LoadText(const std::string& name);
    // <name>.json, parsed.
    static std::optional<nlohmann::json> LoadJson(const std::string& name);
    static bool Exists(const std::string& name);

    static std::filesystem::path directory();
    // An empty path goes back to resources/ beside the binary.
    static void SetDirectory(const std::filesystem::path& folder);
};

} // namespace Engine
