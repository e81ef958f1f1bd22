/*
 * Saves a fixed list of environment variables and clears them on construction, then restores them
 * on destruction, so a test begins with none of them set whatever the machine has. Calls to Set
 * and Unset in between act on the environment of the whole process.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace Tests {

// Sets the mail settings of the environment for one test and puts back what was there.
class MailEnvironment {
public:
    MailEnvironment()
    {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // An empty optional marks a variable that was not set, as opposed to one set to an
            // empty string. The value is copied before unsetenv, since the pointer from getenv may
            // not outlive that call.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
    }
    ~MailEnvironment()
    {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    // A copy would restore the same variables a second time, possibly over later changes.
    MailEnvironment(const MailEnvironment&) = delete;
    MailEnvironment& operator=(const MailEnvironment&) = delete;

    void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), 1); }
    void Unset(const char* name) { unsetenv(name); }

private:
    // Only these names are saved and restored; a variable outside the list that a test sets would
    // stay set after it.
    static constexpr const char* kVariables[] = {"ROADIX_MAIL_SERVER",   "ROADIX_MAIL_PORT",
                                                 "ROADIX_MAIL_USER",     "ROADIX_MAIL_PASSWORD",
                                                 "ROADIX_MAIL_RECEIVER", "ROADIX_MAIL_CA_FILE",
                                                 "XDG_CONFIG_HOME"};
    std::map<std::string, std::optional<std::string>> saved_;
};

} // namespace Tests
