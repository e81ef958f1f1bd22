#include "HalvornTools/CoreFixture.h"

#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/Utils/StringUtils.h"
#include "HalvornTools/debug/Logs/LogEntryView.h"
#include "HalvornTools/debug/Logs/LogsCapturer.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>

using namespace HalvornTools::DebugTools;
using Engine::Debug;
using Engine::LogType;

namespace {

class LogsCapturerTest : public Tests::CoreFixture {
protected:
    LogsCapturer& capturer() { return LogsCapturer::EnsureExists(); }

    std::vector<std::string> Messages()
    {
        std::vector<std::string> messages;
        for (const auto& entry : capturer().capturedLogs()) messages.push_back(entry->logString);
        return messages;
    }
};

TEST_F(LogsCapturerTest, CapturesFromCreationOnAndSkipsWarnings)
{
    Debug::Log("before the capturer");
    capturer();
    Debug::Log("plain");
    Debug::LogWarning("warned");
    Debug::LogAssert("asserted");
    Debug::LogError("failed");
    Debug::LogException(std::runtime_error("thrown"));

    const auto& logs = capturer().capturedLogs();
    ASSERT_EQ(logs.size(), 4u);
    EXPECT_EQ(logs[0]->logString, "plain");
    EXPECT_EQ(logs[0]->type, LogType::Log);
    EXPECT_EQ(logs[1]->type, LogType::Assert);
    EXPECT_EQ(logs[2]->type, LogType::Error);
    EXPECT_EQ(logs[3]->type, LogType::Exception);
    EXPECT_NE(logs[3]->logString.find("thrown"), std::string::npos);
}

TEST_F(LogsCapturerTest, ErrorCategoryIsErrorAndExceptionOnly)
{
    struct Case {
        LogType type;
        bool error;
    } cases[] = {{LogType::Error, true}, {LogType::Exception, true}, {LogType::Assert, false},
                 {LogType::Log, false}, {LogType::Warning, false}};
    for (const auto& c : cases) EXPECT_EQ(LogsCapturer::IsError(c.type), c.error) << Engine::LogTypeName(c.type);
}

TEST_F(LogsCapturerTest, AllLogsTextTitlesTheCountAndListsEveryEntry)
{
    auto [emptyTitle, emptyBody] = capturer().GetAllLogsString();
    EXPECT_EQ(emptyTitle, "0 Logs");
    EXPECT_EQ(emptyBody, "");

    capturer().OnLogReceived("boom", "at A", LogType::Error);
    auto [title, body] = capturer().GetAllLogsString();
    EXPECT_EQ(title, "1 Logs");
    EXPECT_EQ(body, "Error:boom\nat A\n\n");

    capturer().OnLogReceived("note", "", LogType::Log);
    EXPECT_EQ(capturer().GetAllLogsString().first, "2 Logs");
    EXPECT_EQ(capturer().GetAllLogsString().second, "Error:boom\nat A\n\nLog:note\n\n\n");
    EXPECT_EQ(capturer().capturedLogs()[0]->ToString(), "Error:boom\nat A");
}

TEST_F(LogsCapturerTest, EachCategoryKeepsItsFirstAndLastEntriesInOrder)
{
    auto& c = capturer();
    c.firstLogsCount = 2;
    c.lastLogsCount = 3;
    c.firstErrorsCount = 1;
    c.lastErrorsCount = 1;
    for (int i = 0; i < 10; ++i) c.OnLogReceived("log" + std::to_string(i), "", LogType::Log);
    for (int i = 0; i < 5; ++i) c.OnLogReceived("err" + std::to_string(i), "", LogType::Error);
    c.OnLogReceived("assert", "", LogType::Assert); // a log, not an error

    EXPECT_EQ(Messages(), (std::vector<std::string>{"log0", "log1", "log8", "log9", "err0", "err4", "assert"}));
}

TEST_F(LogsCapturerTest, ClearEmptiesTheListAndCaptureGoesOn)
{
    capturer().OnLogReceived("a", "", LogType::Log);
    capturer().ClearLogs();
    EXPECT_TRUE(capturer().capturedLogs().empty());
    Debug::Log("b");
    EXPECT_EQ(Messages(), std::vector<std::string>{"b"});
}

TEST_F(LogsCapturerTest, DestroyedCapturerStopsListening)
{
    capturer();
    Debug::Log("before");
    Engine::Object::DestroyImmediate(capturer().gameObject());
    // Nothing listens now: this line reaches no capturer, old or new.
    Debug::Log("after");
    EXPECT_TRUE(capturer().capturedLogs().empty());
    // The new one captures from its creation on, each line once.
    Debug::Log("later");
    EXPECT_EQ(Messages(), std::vector<std::string>{"later"});
}

TEST_F(LogsCapturerTest, SecondCapturerRemovesItselfWithoutCapturing)
{
    capturer();
    auto* extra = Engine::GameObject::Create("extra")->AddComponent<LogsCapturer>();
    Debug::Log("once");
    EXPECT_EQ(Messages(), std::vector<std::string>{"once"});
    EXPECT_TRUE(extra->capturedLogs().empty());
}

TEST_F(LogsCapturerTest, MailWithoutConfigurationAnswersTheFailureText)
{
    // No mail settings anywhere: the environment is emptied and the settings file looked for
    // in an empty folder, both restored afterwards.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* name : {"ROADIX_MAIL_SERVER", "ROADIX_MAIL_USER", "ROADIX_MAIL_PASSWORD", "ROADIX_MAIL_RECEIVER",
                             "XDG_CONFIG_HOME"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        unsetenv(name);
    }
    setenv("XDG_CONFIG_HOME", (temp / "no-config").c_str(), 1);
    struct Restore {
        decltype(saved)& values;
        ~Restore()
        {
            for (const auto& [name, value] : values)
                value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    } restore{saved};
    capturer().OnLogReceived("boom", "", LogType::Error);
    std::optional<std::string> result;
    Engine::Coroutines::Start([](LogsCapturer& c, std::optional<std::string>& out) -> Engine::Task<> {
        out = co_await c.EmailLogs();
    }(capturer(), result));
    Step();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, "Error - can't send a message");
}

class LogsClipboardTest : public LogsCapturerTest {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    void TearDown() override
    {
        LogsCapturerTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

TEST_F(LogsClipboardTest, CopyHeadsTheLogsWithTheMailTitle)
{
    HalvornTools::BuildInfoManager::SetBuildInfo("Develop 1.2 (7)");
    capturer().OnLogReceived("boom", "at A", LogType::Error);
    capturer().CopyAllLogs();

    const std::string copied = HalvornTools::StringUtils::PasteFromClipboard().value_or("");
    const std::string head = "1 Logs from " + Engine::Application::productName() + " " +
                             Engine::Application::deviceModel() + " ";
    const std::string tail = " build Develop 1.2 (7)\nError:boom\nat A\n\n";
    ASSERT_GE(copied.size(), head.size() + tail.size());
    EXPECT_EQ(copied.substr(0, head.size()), head);
    EXPECT_EQ(copied.substr(copied.size() - tail.size()), tail);
    const std::string time = copied.substr(head.size(), copied.size() - head.size() - tail.size());
    EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d\d:\d\d)"))) << time;
}

TEST_F(LogsClipboardTest, RowCopiesItsEntryText)
{
    auto* row = Engine::GameObject::Create("row")->AddComponent<LogEntryView>();
    row->Show(std::make_shared<LogEntry>("m", "s", LogType::Log), nullptr);
    row->OnCopyPressed();
    EXPECT_EQ(HalvornTools::StringUtils::PasteFromClipboard(), "Log:m\ns");
}

TEST_F(LogsCapturerTest, RowShowsTheEntryAndMarksAssertsAsErrors)
{
    auto* object = Engine::GameObject::Create("row");
    auto* row = object->AddComponent<LogEntryView>();
    row->message = object->AddComponent<Engine::UI::Text>();
    auto* marker = Engine::GameObject::Create("error", object->transform());
    auto* selected = Engine::GameObject::Create("selected", object->transform());
    row->generalErrorParent = marker;
    row->selectedParent = selected;
    row->SetSelected(false);

    struct Case {
        LogType type;
        bool marked;
    } cases[] = {{LogType::Error, true}, {LogType::Assert, true}, {LogType::Exception, true}, {LogType::Log, false}};
    for (const auto& c : cases) {
        row->Show(std::make_shared<LogEntry>("text", "", c.type), nullptr);
        EXPECT_EQ(marker->activeSelf(), c.marked) << Engine::LogTypeName(c.type);
    }
    EXPECT_EQ(row->message->text, "text");

    std::shared_ptr<LogEntry> picked;
    auto entry = std::make_shared<LogEntry>("x", "", LogType::Log);
    row->Show(entry, [&](const std::shared_ptr<LogEntry>& log) { picked = log; });
    row->OnSelected();
    EXPECT_EQ(picked, entry);
    row->SetSelected(true);
    EXPECT_TRUE(selected->activeSelf());
}

} // namespace
