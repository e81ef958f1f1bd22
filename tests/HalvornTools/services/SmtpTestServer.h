#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace Tests {

// The loopback SMTP servers of smtp_test_server.py, run as a child process for as long as this
// object lives (it is killed in the destructor; it also ends itself when this process dies).
// Start() waits, within a bound, until the servers accept connections.
class SmtpTestServer {
public:
    static constexpr const char* kUser = "tester@example.test";
    static constexpr const char* kPassword = "qwrtypsdfghjklzx";

    SmtpTestServer() = default;
    ~SmtpTestServer() { Stop(); }
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    // "" when the servers are up, else what went wrong (with the server's output).
    std::string Start(const std::filesystem::path& folder);
    void Stop();

    // STARTTLS and login required.
    int tlsPort() const { return ports_.value("tls", 0); }
    // Offers no STARTTLS.
    int plainPort() const { return ports_.value("plain", 0); }
    // Its certificate names another host.
    int wrongNamePort() const { return ports_.value("wrongname", 0); }
    // Trusts the certificates of all three.
    std::string caFile() const { return ports_.value("ca", std::string()); }

    // The mails received since the last ForgetMail, in arrival order.
    std::vector<nlohmann::json> ReceivedMail() const;
    void ForgetMail() const;

    // A loopback port nothing listens on.
    static int ClosedPort();

private:
    std::string Log() const;

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    nlohmann::json ports_ = nlohmann::json::object();
};

} // namespace Tests
