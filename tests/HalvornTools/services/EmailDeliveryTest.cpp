/*
 * Sends real mail to SMTP servers on the loopback address and checks both what arrives and what
 * the caller is told. A test sets up the mail through environment variables or a settings file,
 * starts a send, steps frames in Await until the task ends and then reads the servers' mail. An
 * empty result means success, kFailure means the mail was not sent, and a faulted task means it
 * could not be prepared. The failing cases also check that neither log nor exception text reveals
 * the settings. The servers are shared by all the tests, so received mail is forgotten before each
 * one.
 */
#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/services/Email.h"
#include "HalvornTools/services/EmailToDevs.h"
#include "HalvornTools/services/MailEnvironment.h"
#include "HalvornTools/services/SmtpTestServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using HalvornTools::Email;
using HalvornTools::EmailToDevs;
using Tests::SmtpTestServer;
using testing::ElementsAre;
using testing::Contains;
using testing::Not;

constexpr const char* kReceiver = "devs@example.test";
constexpr const char* kFailure = "Error - can't send a message";

// One set of loopback servers for all the tests here; killed when they are done.
class EmailDeliveryTest : public Tests::CoreFixture {
protected:
    static void SetUpTestSuite()
    {
        serverFolder_ = std::make_unique<Tests::TempDir>();
        // The error text is only kept here. SetUp asserts on it, so each test reports a failed
        // start and skips its body.
        startError_ = server_.Start(serverFolder_->path());
    }
    static void TearDownTestSuite()
    {
        // The servers stop before the folder they were started in is deleted.
        server_.Stop();
        serverFolder_.reset();
    }

    void SetUp() override
    {
        ASSERT_EQ(startError_, "");
        server_.ForgetMail();
        // No settings file of the person running the tests can take part.
        environment_.Set("XDG_CONFIG_HOME", configHome().string());
        HalvornTools::BuildInfoManager::SetBuildInfo("test-build");
    }

    std::filesystem::path configHome() const { return temp / "config-home"; }

    // Writes every mail variable on each call, so a loop can call it again to undo what the
    // previous case changed.
    void Configure(int port, const std::string& password = SmtpTestServer::kPassword, bool trustTestCertificates = true)
    {
        environment_.Set("ROADIX_MAIL_SERVER", "127.0.0.1");
        environment_.Set("ROADIX_MAIL_PORT", std::to_string(port));
        environment_.Set("ROADIX_MAIL_USER", SmtpTestServer::kUser);
        environment_.Set("ROADIX_MAIL_PASSWORD", password);
        environment_.Set("ROADIX_MAIL_RECEIVER", kReceiver);
        // The untrusted case has to remove the variable, since an earlier case may have set it.
        if (trustTestCertificates)
            environment_.Set("ROADIX_MAIL_CA_FILE", server_.caFile());
        else
            environment_.Unset("ROADIX_MAIL_CA_FILE");
    }

    // Runs frames until the send ends, within a bound.
    std::string Await(Engine::Task<std::string>& task)
    {
        // A steady clock keeps the bound right even if the system time changes during the run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            Step();
            // The transfer needs real time, which the frames alone would not give it, and the
            // pause keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // ASSERT cannot be used in a function that returns a value, so this adds a failure and
        // returns a text equal to neither success nor kFailure.
        if (!task.IsCompleted()) {
            ADD_FAILURE() << "the send did not end";
            return "<still running>";
        }
        return task.Result();
    }

    // Searches the stack traces as well as the messages, in log entries of every type.
    void ExpectNothingLogged(const std::vector<std::string>& secrets)
    {
        for (const auto& entry : logs.entries()) {
            for (const std::string& secret : secrets) {
                EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
                EXPECT_EQ(entry.stackTrace.find(secret), std::string::npos) << entry.stackTrace;
            }
        }
    }
    std::vector<std::string> Secrets() const { return {SmtpTestServer::kPassword, SmtpTestServer::kUser, kReceiver}; }

    // Static because GoogleTest makes a new fixture object for each test while the servers run on.
    // The environment below belongs to one test.
    static inline SmtpTestServer server_;
    static inline std::unique_ptr<Tests::TempDir> serverFolder_;
    static inline std::string startError_;
    Tests::MailEnvironment environment_;
};

TEST_F(EmailDeliveryTest, DeliversTheReportOverStartTlsUnderItsDecoratedTitle)
{
    Configure(server_.tlsPort());
    // Lines a server would take for the end of the data unless the client stuffs them.
    const std::string body = "First line\n.\n..two dots\n.leading dot\n\nlast line";
    // The title's decoration may change while the mail is on its way, so it is taken before and
    // after the send and the subject may match either.
    const std::string before = EmailToDevs::GetEmailTitle("Broken save");
    auto task = EmailToDevs::Send("Broken save", body);
    EXPECT_EQ(Await(task), "");
    const std::string after = EmailToDevs::GetEmailTitle("Broken save");

    const auto mail = server_.ReceivedMail();
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["server"], "tls");
    EXPECT_THAT(mail[0]["subject"].get<std::string>(), testing::AnyOf(before, after));
    // Equality shows that the dot stuffing was undone on arrival: "..two dots" travels with three
    // dots and must end with two again, and the lone dot must not cut the text short.
    EXPECT_EQ(mail[0]["body"], body);
    // The sender and receiver here are those of the SMTP envelope, which is separate from the From
    // and To headers.
    EXPECT_EQ(mail[0]["mailFrom"], SmtpTestServer::kUser);
    EXPECT_THAT(mail[0]["rcptTos"], ElementsAre(kReceiver));
    const auto headers = mail[0]["headers"].get<std::vector<std::string>>();
    for (const char* header : {"Date", "From", "To", "Subject", "Message-ID", "Content-Type"})
        EXPECT_THAT(headers, Contains(header));
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

TEST_F(EmailDeliveryTest, UnicodeAndLongLinesArriveIntactInASevenBitMessage)
{
    Configure(server_.tlsPort());
    // The 80 further letters make the title too long for one short header line, so encoding and
    // folding are both tried.
    const std::string subject = "Отзыв: ünïcode ✓ 🚗 " + std::string(80, 's');
    // Each line strains the encoding differently: text beyond ASCII, a line far over SMTP's limit,
    // a space at the end, equals signs and a leading dot.
    const std::string body = "Привет\n" + std::string(3000, 'A') + "\ntrailing space \n=equals=\n.dot";
    auto task = Email::SendFromGoogleSMTPServer(kReceiver, subject, body, SmtpTestServer::kUser, SmtpTestServer::kPassword);
    EXPECT_EQ(Await(task), "");

    const auto mail = server_.ReceivedMail();
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["subject"], subject);
    EXPECT_EQ(mail[0]["body"], body);
    const std::string raw = mail[0]["raw"];
    std::size_t longest = 0;
    // Measures each line up to its newline, and the last one up to the end of the text: "ab\ncde"
    // gives 2 and 3.
    for (std::size_t start = 0, end; start < raw.size(); start = end + 1) {
        end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        longest = std::max(longest, end - start);
    }
    // SMTP allows 998 characters in a line, not counting its line ending.
    EXPECT_LE(longest, 998u);
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and would
    // pass the comparison.
    EXPECT_TRUE(std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST_F(EmailDeliveryTest, LineBreaksInTheTitleAddNoHeader)
{
    Configure(server_.tlsPort());
    auto task = Email::SendFromGoogleSMTPServer(kReceiver, "Hi\r\nBcc: evil@example.test\nX-Injected: yes\r", "body",
                                                SmtpTestServer::kUser, SmtpTestServer::kPassword);
    EXPECT_EQ(Await(task), "");

    const auto mail = server_.ReceivedMail();
    ASSERT_EQ(mail.size(), 1u);
    // The breaks are removed without a space in their place, so "Hi" and "Bcc:" run together and
    // the rest stays plain title text.
    EXPECT_EQ(mail[0]["subject"], "HiBcc: evil@example.testX-Injected: yes");
    EXPECT_THAT(mail[0]["headers"], Not(Contains("Bcc")));
    EXPECT_THAT(mail[0]["headers"], Not(Contains("X-Injected")));
    // The address in the title must not become a receiver in the envelope either.
    EXPECT_THAT(mail[0]["rcptTos"], ElementsAre(kReceiver));
    EXPECT_EQ(mail[0]["body"], "body");
}

TEST_F(EmailDeliveryTest, FailedTransfersGiveTheFailureTextAndLogCurlsErrorWithoutSettings)
{
    // Each row breaks one thing and keeps the rest valid. "onnect" leaves out the first letter so
    // that it matches with a capital or a small c.
    const struct {
        const char* name;
        int port;
        std::string password;
        bool trusted;
        // A part of libcurl's error text, to know it failed for this reason.
        const char* error;
    } cases[] = {
        {"refused login", server_.tlsPort(), "wrong-password-1234", true, "Login denied"},
        {"unreachable server", SmtpTestServer::ClosedPort(), SmtpTestServer::kPassword, true, "onnect"},
        {"no STARTTLS offered", server_.plainPort(), SmtpTestServer::kPassword, true, "STARTTLS"},
        {"untrusted certificate", server_.tlsPort(), SmtpTestServer::kPassword, false, "certificate"},
        {"certificate of another host", server_.wrongNamePort(), SmtpTestServer::kPassword, true, "host name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each pass, because the checks below count exactly one error per case.
        logs.Clear();
        server_.ForgetMail();
        Configure(c.port, c.password, c.trusted);

        auto task = EmailToDevs::Send("Report", "body");
        EXPECT_EQ(Await(task), kFailure);

        EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
        EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, c.error), 1);
        std::vector<std::string> secrets = Secrets();
        // The refused password is not among the usual secrets, so it is added here. The server's
        // address is kept out of the log too.
        secrets.push_back(c.password);
        secrets.push_back("127.0.0.1");
        ExpectNothingLogged(secrets);
        // An empty mailbox shows that the client gave up and did not fall back, for example to
        // sending without TLS on the plain port.
        EXPECT_TRUE(server_.ReceivedMail().empty());
    }
}

TEST_F(EmailDeliveryTest, NotConfiguredFailsAtOnceAndNamesWhatIsMissing)
{
    // Nothing set at all.
    auto task = EmailToDevs::Send("Report", "body");
    // There is no Await here: with settings missing, the task must be complete when Send returns,
    // without a single frame.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), kFailure);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "not configured"), 1);
    for (const char* name : {"ROADIX_MAIL_SERVER", "ROADIX_MAIL_USER", "ROADIX_MAIL_PASSWORD", "ROADIX_MAIL_RECEIVER"})
        EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, name), 1) << name;

    // Only the password missing: the log names it and shows none of the values set.
    logs.Clear();
    Configure(server_.tlsPort());
    environment_.Unset("ROADIX_MAIL_PASSWORD");
    auto second = EmailToDevs::Send("Report body");
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result(), kFailure);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "ROADIX_MAIL_PASSWORD"), 1);
    // A variable that is set must not be listed as missing.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "ROADIX_MAIL_SERVER"), 0);
    // Naming variables is fine, but the values of those that are set must stay out of the log.
    ExpectNothingLogged({SmtpTestServer::kUser, kReceiver, "127.0.0.1"});
    EXPECT_TRUE(server_.ReceivedMail().empty());
}

TEST_F(EmailDeliveryTest, TheUsersSettingsFileConfiguresTheMailAndTheEnvironmentOverridesIt)
{
    std::filesystem::create_directories(configHome() / "Roadix");
    // The password in the file is wrong on purpose, so the login works only if the environment
    // overrides it. Configure is not called, which leaves the other values to come from the file.
    nlohmann::json file = {{"server", "127.0.0.1"},
                           {"port", server_.tlsPort()},
                           {"user", SmtpTestServer::kUser},
                           {"password", "stale-password"},
                           {"receiver", kReceiver},
                           {"caFile", server_.caFile()}};
    std::ofstream(configHome() / "Roadix" / "mail.json") << file.dump();
    environment_.Set("ROADIX_MAIL_PASSWORD", SmtpTestServer::kPassword);

    auto task = EmailToDevs::Send("From the file", "body");
    EXPECT_EQ(Await(task), "");
    EXPECT_EQ(server_.ReceivedMail().size(), 1u);
}

TEST_F(EmailDeliveryTest, MailThatCannotBePreparedFailsTheTaskWithoutNamingTheSettings)
{
    // A row spoils either one variable or the settings file. A null variable leaves the
    // environment valid, and a null fileText stands for a valid, empty JSON object.
    const struct {
        const char* name;
        const char* variable;
        std::string value;
        const char* fileText;
    } cases[] = {
        {"receiver is not an address", "ROADIX_MAIL_RECEIVER", "devs@example.test\r\nBcc: evil@example.test", nullptr},
        {"server is not a host name", "ROADIX_MAIL_SERVER", "127.0.0.1/path", nullptr},
        {"port is not a number", "ROADIX_MAIL_PORT", "58x", nullptr},
        {"settings file is not JSON", nullptr, "", "{\"server\": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores all variables first, so the bad value of the previous row does not cause this
        // row's failure.
        Configure(server_.tlsPort());
        if (c.variable) environment_.Set(c.variable, c.value);
        std::filesystem::create_directories(configHome() / "Roadix");
        // Written in every pass, replacing the earlier content. In the last row the environment
        // supplies every value, yet the broken file must still fail the task.
        std::ofstream(configHome() / "Roadix" / "mail.json") << (c.fileText ? c.fileText : "{}");

        auto task = EmailToDevs::Send("Report", "body");
        ASSERT_TRUE(task.IsCompleted());
        // Unlike missing settings, which give kFailure as a normal result, unusable ones end in an
        // exception held by the task.
        ASSERT_TRUE(task.IsFaulted());
        try {
            task.Result();
        } catch (const std::exception& e) {
            const std::string what = e.what();
            // "evil" occurs only in the spoiled receiver, so finding it would mean that the
            // exception quotes the rejected value.
            for (const std::string& secret : {std::string(SmtpTestServer::kPassword), std::string(kReceiver),
                                              std::string("evil"), std::string("127.0.0.1")})
                EXPECT_EQ(what.find(secret), std::string::npos) << what;
        }
    }
    // Checked once after the loop, as no row may have delivered anything.
    EXPECT_TRUE(server_.ReceivedMail().empty());
}

} // namespace
