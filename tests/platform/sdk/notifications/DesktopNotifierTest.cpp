/*
 * Sends one real desktop notification and checks what arrived at the other end. A helper object
 * starts a Python server, waits for its ready file and points the session bus variable at the
 * address in that file. The notifier then talks to that bus, and the server's record is read back
 * from a file in the same temporary folder.
 */
#include "platform/sdk/notifications/DesktopNotifier.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Sdk::Notifications::DesktopNotifier;

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// notification_test_server.py: a notification server on a private session bus, for as long as
// this object lives; the environment points at that bus meanwhile.
class NotificationServer {
public:
    // The constructor reports failure through error() instead of throwing, so the test must check
    // that before using the bus.
    explicit NotificationServer(const std::filesystem::path& folder) : folder_(folder)
    {
        const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // Copied into a string because the setenv below may invalidate the pointer from getenv. An
        // empty optional means the variable was unset, which differs from set but empty.
        saved_ = bus ? std::optional<std::string>(bus) : std::nullopt;
        const std::string script =
            std::string(ROADIX_SOURCE_DIR) + "/tests/platform/sdk/notifications/notification_test_server.py";
        // Debian's interpreter carries python3-dbus and python3-gi; another python3 may not.
        std::vector<std::string> args = {
            std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", script, folder_.string()};
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // posix_spawnp returns an error number, 0 on success. Resetting pid_ to -1 keeps the
        // destructor from signalling a process that was never started.
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
            error_ = "cannot start the notification server";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(folder_ / "ready.txt")) {
            // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended.
            // The child is reaped by then, so pid_ is cleared: the number may be reused by another
            // process.
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                error_ = "the notification server ended early";
                return;
            }
            // After a timeout the child may still be running, so pid_ is kept and the destructor
            // ends it.
            if (std::chrono::steady_clock::now() > deadline) {
                error_ = "the notification server did not start";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", ReadText(folder_ / "ready.txt").c_str(), 1);
    }
    ~NotificationServer()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waiting after the signal reaps the child, so no zombie stays behind and the server
            // is gone before its folder is.
            waitpid(pid_, nullptr, 0);
        }
        if (saved_)
            setenv("DBUS_SESSION_BUS_ADDRESS", saved_->c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    const std::string& error() const { return error_; }

    // Reads the file afresh at each call, one JSON object per line; a missing file gives an empty
    // list.
    std::vector<nlohmann::json> Received() const
    {
        std::vector<nlohmann::json> received;
        std::ifstream in(folder_ / "notifications.jsonl");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) received.push_back(nlohmann::json::parse(line));
        return received;
    }

private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    std::optional<std::string> saved_;
    std::string error_;
};

// The whole way through libnotify and D-Bus to a notification server.
TEST(DesktopNotifierTest, ANotificationReachesTheSessionsNotificationServer)
{
    Tests::TempDir temp;
    Tests::LogCapture logs;
    // Declared after temp, so it is destroyed first and the server stops while its folder still
    // exists.
    NotificationServer server(temp.path());
    ASSERT_EQ(server.error(), "");
    ASSERT_TRUE(DesktopNotifier::SessionBusAvailable());

    EXPECT_TRUE(DesktopNotifier::Show("Your car misses you", "Come back and drive \xF0\x9F\x9A\x97"));
    // There is no wait here: the test relies on the server having written its record by the time
    // Show returns.
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["app"], "Roadix");
    EXPECT_EQ(received[0]["summary"], "Your car misses you");
    EXPECT_EQ(received[0]["body"], "Come back and drive \xF0\x9F\x9A\x97");
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

} // namespace
