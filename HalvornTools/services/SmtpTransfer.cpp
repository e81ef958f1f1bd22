/*
 * Sends one mail through libcurl's multi interface, so the caller's loop drives it instead of a
 * thread. The constructor validates the request, sets up the easy handle and attaches it to the
 * multi handle; each Poll then moves the transfer on, with libcurl calling Read for the message
 * bytes. The end arrives through the multi handle's message queue and is recorded by Finish.
 * Libcurl holds pointers into this object, so it must stay in place until Release has run.
 */
#include "HalvornTools/services/SmtpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <stdexcept>

namespace HalvornTools {

namespace {

// Bounds so a send never hangs on a silent server or a dead network.
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kResponseTimeoutSeconds = 60;
constexpr long kTransferTimeoutSeconds = 300;

void EnsureCurlInitialised()
{
    // Main thread only, like every send, so a plain static is enough.
    static const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
    // The static keeps the first result, so after a failed start each later call throws again
    // without a new attempt.
    if (result != CURLE_OK) throw std::runtime_error(std::string("libcurl cannot start: ") + curl_easy_strerror(result));
}

// Takes a label rather than the option's value, so the exception text does not carry a password or
// an address.
void Check(CURLcode code, const char* option)
{
    if (code != CURLE_OK)
        throw std::runtime_error(std::string("libcurl refused ") + option + ": " + curl_easy_strerror(code));
}

} // namespace

// The server is pasted into the URL, so characters that would change the URL's meaning, such as
// '/', '@' or a bare ':', are refused. "mail.example.org" and "[::1]" pass, while "host:25" fails
// on its colon.
bool SmtpTransfer::IsHostName(const std::string& server)
{
    if (server.empty() || server.size() > 253) return false;
    if (server.front() == '[') {
        // An IPv6 literal.
        if (server.size() < 3 || server.back() != ']') return false;
        // The bounds leave out both brackets: for "[::1]" only "::1" is checked.
        for (std::size_t i = 1; i + 1 < server.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(server[i])) && server[i] != ':' && server[i] != '.') return false;
        return true;
    }
    for (char c : server)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
    return server.front() != '.' && server.front() != '-';
}

SmtpTransfer::SmtpTransfer(Request request) : message_(std::move(request.message)), errorBuffer_(CURL_ERROR_SIZE + 1, '\0')
{
    if (!IsHostName(request.server)) throw std::invalid_argument("The mail server setting is not a host name");
    if (request.port < 1 || request.port > 65535) throw std::invalid_argument("The mail server port is out of range");
    EnsureCurlInitialised();

    // Longest first, so a password that contains the account is masked whole.
    for (const std::string* secret : {&request.password, &request.account, &request.to, &request.from, &request.server})
        if (!secret->empty()) secrets_.push_back(*secret);
    // With the account "bob" and the password "bob123", masking "bob" first would leave "***123"
    // in the text.
    std::sort(secrets_.begin(), secrets_.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });

    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
    if (!easy_ || !multi_) {
        Release();
        throw std::runtime_error("libcurl cannot create a transfer");
    }
    try {
        const std::string url = "smtp://" + request.server + ":" + std::to_string(request.port);
        Check(curl_easy_setopt(easy_, CURLOPT_URL, url.c_str()), "the server");
        Check(curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "smtp"), "the protocol");
        // An smtp URL connects in plain text and upgrades later; this level makes the transfer
        // fail if the upgrade does not happen.
        Check(curl_easy_setopt(easy_, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL)), "TLS");
        Check(curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L), "peer verification");
        Check(curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L), "host verification");
        // The system's CA folder stays in use, so this file adds to what is trusted.
        if (!request.caFile.empty()) Check(curl_easy_setopt(easy_, CURLOPT_CAINFO, request.caFile.c_str()), "the CA file");
        Check(curl_easy_setopt(easy_, CURLOPT_USERNAME, request.account.c_str()), "the account");
        Check(curl_easy_setopt(easy_, CURLOPT_PASSWORD, request.password.c_str()), "the password");
        const std::string from = "<" + request.from + ">";
        Check(curl_easy_setopt(easy_, CURLOPT_MAIL_FROM, from.c_str()), "the sender");
        const std::string to = "<" + request.to + ">";
        // Libcurl copies the option strings, so the locals may go, but it keeps only a pointer to
        // this list. The list must therefore outlive the easy handle.
        recipients_ = curl_slist_append(nullptr, to.c_str());
        if (!recipients_) throw std::runtime_error("libcurl cannot hold the receiver");
        Check(curl_easy_setopt(easy_, CURLOPT_MAIL_RCPT, recipients_), "the receiver");
        Check(curl_easy_setopt(easy_, CURLOPT_UPLOAD, 1L), "the upload");
        Check(curl_easy_setopt(easy_, CURLOPT_READFUNCTION, &SmtpTransfer::Read), "the reader");
        Check(curl_easy_setopt(easy_, CURLOPT_READDATA, this), "the reader");
        Check(curl_easy_setopt(easy_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message_.size())), "the size");
        // Never verbose: its trace would carry the login exchange.
        Check(curl_easy_setopt(easy_, CURLOPT_VERBOSE, 0L), "quiet mode");
        // Stops libcurl from using signals for name lookup time-outs, which would affect the whole
        // process.
        Check(curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L), "no signals");
        Check(curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data()), "the error buffer");
        Check(curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds), "the connect time-out");
        Check(curl_easy_setopt(easy_, CURLOPT_SERVER_RESPONSE_TIMEOUT, kResponseTimeoutSeconds), "the response time-out");
        Check(curl_easy_setopt(easy_, CURLOPT_TIMEOUT, kTransferTimeoutSeconds), "the time-out");
        if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) throw std::runtime_error("libcurl cannot start the transfer");
        // Set only after the add succeeded, so Release does not remove a handle that was never
        // attached.
        attached_ = true;
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handles must be freed here.
        Release();
        throw;
    }
}

SmtpTransfer::~SmtpTransfer() { Release(); }

// The order matters: the easy handle leaves the multi handle before either is cleaned up, and the
// recipient list goes last because the easy handle points to it. Cleared pointers make a second
// call harmless.
void SmtpTransfer::Release()
{
    if (attached_) curl_multi_remove_handle(multi_, easy_);
    attached_ = false;
    if (easy_) curl_easy_cleanup(easy_);
    easy_ = nullptr;
    if (multi_) curl_multi_cleanup(multi_);
    multi_ = nullptr;
    if (recipients_) curl_slist_free_all(recipients_);
    recipients_ = nullptr;
}

// Copies the next piece of the message and returns its length; 0 tells libcurl that the upload is
// complete. With 40000 bytes and room for 16384, the calls return 16384, 16384, 7232 and then 0.
size_t SmtpTransfer::Read(char* buffer, size_t size, size_t count, void* self)
{
    auto& transfer = *static_cast<SmtpTransfer*>(self);
    const std::size_t room = size * count;
    const std::size_t left = transfer.message_.size() - transfer.sent_;
    const std::size_t n = left < room ? left : room;
    std::memcpy(buffer, transfer.message_.data() + transfer.sent_, n);
    transfer.sent_ += n;
    return n;
}

bool SmtpTransfer::Poll()
{
    if (done_) return true;
    int running = 0;
    const CURLMcode performed = curl_multi_perform(multi_, &running);
    // A failure of the multi handle brings no result for the transfer, so a send error is recorded
    // to keep resultCode() from reading as delivered.
    if (performed != CURLM_OK) {
        error_ = Masked(std::string("libcurl failed: ") + curl_multi_strerror(performed));
        resultCode_ = CURLE_SEND_ERROR;
        done_ = true;
        return true;
    }
    int queued = 0;
    // The result comes from this queue; the running count alone would not tell success from
    // failure.
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued))
        if (message->msg == CURLMSG_DONE && message->easy_handle == easy_) Finish(message->data.result);
    return done_;
}

void SmtpTransfer::Finish(int code)
{
    done_ = true;
    resultCode_ = code;
    if (code == CURLE_OK) return;
    std::string text = errorBuffer_.data();
    // Libcurl does not fill the buffer for every error, so an empty one falls back to the code's
    // general text.
    error_ = Masked(text.empty() ? curl_easy_strerror(static_cast<CURLcode>(code)) : text);
}

bool SmtpTransfer::aborted() const
{
    return resultCode_ == CURLE_ABORTED_BY_CALLBACK;
}

std::string SmtpTransfer::Masked(std::string text) const
{
    for (const std::string& secret : secrets_) {
        // Searching resumes after the three asterisks, so a secret that is itself "*" cannot match
        // its own mask forever. Empty secrets would also loop endlessly, which is why the
        // constructor leaves them out.
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

} // namespace HalvornTools
