#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace HalvornTools {

// Where mail to the developers goes and how it logs in. These are secrets of the person who
// runs the game, so they never ship with it: each value comes from the environment, else from
// the per-user file FilePath(), read anew at every send. Nothing here is ever logged.
//
// | value    | environment           | file key   |
// |----------|-----------------------|------------|
// | server   | ROADIX_MAIL_SERVER    | "server"   |
// | port     | ROADIX_MAIL_PORT      | "port"     | (587 when neither sets it)
// | account  | ROADIX_MAIL_USER      | "user"     | (sender address and SMTP login)
// | password | ROADIX_MAIL_PASSWORD  | "password" | (the account's app password)
// | receiver | ROADIX_MAIL_RECEIVER  | "receiver" |
// | caFile   | ROADIX_MAIL_CA_FILE   | "caFile"   | (a CA trusted besides the system's)
//
// An empty environment value counts as unset.
struct MailSettings {
    static constexpr int kDefaultPort = 587;

    std::string server;
    int port = kDefaultPort;
    std::string account;
    std::string password;
    std::string receiver;
    std::string caFile;

    // std::runtime_error when the file exists but cannot be read or is not a JSON object of
    // the keys above, or when a port is not a number from 1 to 65535.
    static MailSettings Load();

    // $XDG_CONFIG_HOME/<product>/mail.json, else ~/.config/<product>/mail.json; empty when
    // neither folder is known.
    static std::filesystem::path FilePath();

    // Environment names of the values a send needs and does not have (empty: configured).
    std::vector<std::string> Missing() const;
};

} // namespace HalvornTools
