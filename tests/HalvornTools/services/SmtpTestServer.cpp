/*
 * Runs the Python SMTP servers as a child process and exchanges everything with it through one
 * folder. Start spawns the script, waits for ready.json, reads the ports from it and then probes
 * each port until it accepts. Received mails are read back as numbered JSON files from the same
 * folder, and the child's output goes to server.log, which is quoted in the error texts. The
 * process id is positive only while there is a child to end, which Stop relies on.
 */
#include "HalvornTools/services/SmtpTestServer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <spawn.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program; passing it to the spawn gives the child this
// process's environment.
extern char** environ;

namespace Tests {

namespace {

// Bound on the start: python, two certificates and three servers.
constexpr auto kStartBound = std::chrono::seconds(30);

// A file that cannot be opened gives an empty string, so Log() can be called before the child has
// written anything.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Address and port go in network byte order. Port 0 asks the kernel to pick a free one when
// binding, as ClosedPort does.
sockaddr_in Loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return address;
}

// Makes a fresh socket for each probe and closes it without sending a byte, so the server sees a
// connection that ends at once.
bool Accepts(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return false;
    sockaddr_in address = Loopback(port);
    const bool connected = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return connected;
}

// Debian's interpreter carries python3-aiosmtpd; another python3 first on PATH may not.
std::string Python() { return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3"; }

} // namespace

std::string SmtpTestServer::Start(const std::filesystem::path& folder)
{
    // Ends a child from an earlier Start, whose process id would otherwise be overwritten and
    // lost.
    Stop();
    folder_ = folder;
    std::filesystem::create_directories(folder_);
    const std::string script = std::string(ROADIX_SOURCE_DIR) + "/tests/HalvornTools/services/smtp_test_server.py";
    const std::string log = (folder_ / "server.log").string();
    std::vector<std::string> args = {Python(), script, folder_.string(), kUser, kPassword};
    std::vector<char*> argv;
    // Takes pointers into the strings of args, so args must be complete before this loop and stay
    // unchanged until the spawn.
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open above: it copies the descriptor that already points to the log, so both
    // streams share one file.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Returns an error number instead of setting errno, and searches PATH when the name has no
    // slash, as with plain "python3".
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        pid_ = -1;
        return "cannot start " + args[0];
    }

    // One deadline covers both waits, for the ready file and for the ports.
    const auto deadline = std::chrono::steady_clock::now() + kStartBound;
    const auto ready = folder_ / "ready.json";
    while (!std::filesystem::exists(ready)) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child runs. A match means it has ended and
        // been reaped, so the id is dropped before Stop could signal it.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return "the SMTP test server ended early:\n" + Log();
        }
        // The child may still be running here; pid_ keeps its id so that Stop can end it.
        if (std::chrono::steady_clock::now() > deadline) return "the SMTP test server did not start:\n" + Log();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ports_ = nlohmann::json::parse(ReadText(ready));
    for (int port : {tlsPort(), plainPort(), wrongNamePort()}) {
        while (!Accepts(port)) {
            if (std::chrono::steady_clock::now() > deadline)
                return "the SMTP test server does not accept connections:\n" + Log();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    return "";
}

void SmtpTestServer::Stop()
{
    // More than a shortcut: kill with -1 would signal every process this user may signal, and with
    // 0 the whole process group.
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Reaps the killed child so that it does not stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::vector<nlohmann::json> SmtpTestServer::ReceivedMail() const
{
    std::vector<std::pair<int, nlohmann::json>> mail;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("mail-", 0) != 0 || entry.path().extension() != ".json") continue;
        // stoi stops at the first non-digit: "mail-12.json" leaves "12.json", which gives 12.
        mail.emplace_back(std::stoi(name.substr(5)), nlohmann::json::parse(ReadText(entry.path())));
    }
    // Directory order is unspecified, and sorting by name would put mail-10 before mail-2; the
    // numbers keep arrival order.
    std::sort(mail.begin(), mail.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<nlohmann::json> out;
    for (auto& [number, message] : mail) out.push_back(std::move(message));
    return out;
}

void SmtpTestServer::ForgetMail() const
{
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        if (entry.path().filename().string().rfind("mail-", 0) == 0) std::filesystem::remove(entry.path());
}

int SmtpTestServer::ClosedPort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    // Binds but never listens, so connections to the port are refused; getsockname then tells
    // which port the kernel picked.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

std::string SmtpTestServer::Log() const { return ReadText(folder_ / "server.log"); }

} // namespace Tests
