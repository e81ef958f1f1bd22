#include "HalvornTools/services/MailSettings.h"

#include "platform/engine/JsonText.h"
#include "platform/engine/sdl/Application.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace HalvornTools {

namespace {

constexpr const char* kServerVar = "ROADIX_MAIL_SERVER";
constexpr const char* kPortVar = "ROADIX_MAIL_PORT";
constexpr const char* kUserVar = "ROADIX_MAIL_USER";
constexpr const char* kPasswordVar = "ROADIX_MAIL_PASSWORD";
constexpr const char* kReceiverVar = "ROADIX_MAIL_RECEIVER";
constexpr const char* kCaFileVar = "ROADIX_MAIL_CA_FILE";

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The error names where the value came from, never the value: it may be a secret.
int ParsePort(const std::string& text, const std::string& source)
{
    std::size_t used = 0;
    long port = 0;
    try {
        port = std::stol(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size() || port < 1 || port > 65535)
        throw std::runtime_error(source + " is not a port number from 1 to 65535");
    return static_cast<int>(port);
}

nlohmann::json ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return nlohmann::json::object();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error("The mail settings file " + path.string() + " cannot be read");
    std::optional<nlohmann::json> parsed = Engine::JsonText::TryParse(text.str());
    if (!parsed || !parsed->is_object())
        throw std::runtime_error("The mail settings file " + path.string() + " is not a JSON object");
    return *parsed;
}

std::string FileText(const nlohmann::json& file, const char* key, const std::filesystem::path& path)
{
    auto it = file.find(key);
    if (it == file.end() || it->is_null()) return "";
    if (!it->is_string())
        throw std::runtime_error("The value \"" + std::string(key) + "\" of the mail settings file " + path.string() +
                                 " is not a text");
    return it->get<std::string>();
}

} // namespace

std::filesystem::path MailSettings::FilePath()
{
    std::filesystem::path base;
    std::string config = Environment("XDG_CONFIG_HOME");
    if (!config.empty() && std::filesystem::path(config).is_absolute()) {
        base = config;
    } else {
        std::string home = Environment("HOME");
        if (home.empty()) return {};
        base = std::filesystem::path(home) / ".config";
    }
    return base / Engine::Application::productName() / "mail.json";
}

MailSettings MailSettings::Load()
{
    const std::filesystem::path path = FilePath();
    const nlohmann::json file = ReadFile(path);

    auto value = [&](const char* variable, const char* key) {
        std::string text = Environment(variable);
        return text.empty() ? FileText(file, key, path) : text;
    };

    MailSettings settings;
    settings.server = value(kServerVar, "server");
    settings.account = value(kUserVar, "user");
    settings.password = value(kPasswordVar, "password");
    settings.receiver = value(kReceiverVar, "receiver");
    settings.caFile = value(kCaFileVar, "caFile");

    if (std::string port = Environment(kPortVar); !port.empty()) {
        settings.port = ParsePort(port, kPortVar);
    } else if (auto it = file.find("port"); it != file.end() && !it->is_null()) {
        const std::string source = "The value \"port\" of the mail settings file " + path.string();
        if (it->is_number_integer())
            settings.port = ParsePort(std::to_string(it->get<long long>()), source);
        else if (it->is_string())
            settings.port = ParsePort(it->get<std::string>(), source);
        else
            throw std::runtime_error(source + " is not a port number from 1 to 65535");
    }
    return settings;
}

std::vector<std::string> MailSettings::Missing() const
{
    std::vector<std::string> missing;
    if (server.empty()) missing.emplace_back(kServerVar);
    if (account.empty()) missing.emplace_back(kUserVar);
    if (password.empty()) missing.emplace_back(kPasswordVar);
    if (receiver.empty()) missing.emplace_back(kReceiverVar);
    return missing;
}

} // namespace HalvornTools
