#pragma once

#include <string>
#include <vector>

// libcurl's handle types (CURL and CURLM are void), so that only the transfer's source sees libcurl.
struct curl_slist;

namespace HalvornTools {

// One mail handed to an SMTP server with libcurl, driven without blocking and without threads
// of our own: each Poll() lets libcurl do what the sockets allow and returns. The connection
// must switch to TLS (STARTTLS) before anything else is said, the server's certificate must
// be trusted and name the server, and the client logs in with the account. libcurl is never
// verbose, and the error text has every setting (server, account, password, receiver) masked,
// so it can be logged.
class SmtpTransfer {
public:
    struct Request {
        std::string server;
        int port = 587;
        // A CA file trusted besides the system's ones; empty for the system's only.
        std::string caFile;
        std::string account;
        std::string password;
        std::string from;
        std::string to;
        // The whole message with CRLF line ends.
        std::string message;
    };

    // std::invalid_argument for a server that is not a host name or address; std::runtime_error
    // when libcurl cannot set up the transfer.
    explicit SmtpTransfer(Request request);
    ~SmtpTransfer();
    SmtpTransfer(const SmtpTransfer&) = delete;
    SmtpTransfer& operator=(const SmtpTransfer&) = delete;

    // Advances the transfer; true once it has ended (then error() tells how).
    bool Poll();
    bool done() const { return done_; }
    // After the end: "" when the server took the mail, else libcurl's error text.
    const std::string& error() const { return error_; }
    // libcurl's result code (CURLE_LOGIN_DENIED, ...); 0 (CURLE_OK) while running and when
    // delivered.
    int resultCode() const { return resultCode_; }
    // The transfer was stopped from our side (the read callback aborted it).
    bool aborted() const;

    static bool IsHostName(const std::string& server);

private:
    static size_t Read(char* buffer, size_t size, size_t count, void* self);
    void Finish(int code);
    void Release();
    std::string Masked(std::string text) const;

    void* easy_ = nullptr;
    void* multi_ = nullptr;
    curl_slist* recipients_ = nullptr;
    bool attached_ = false;
    std::string message_;
    std::size_t sent_ = 0;
    std::vector<std::string> secrets_;
    std::vector<char> errorBuffer_;
    bool done_ = false;
    int resultCode_ = 0;
    std::string error_;
};

} // namespace HalvornTools
