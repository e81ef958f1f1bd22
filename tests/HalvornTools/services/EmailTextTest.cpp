/*
 * Checks how the feedback mail's texts are made: a title cut out of a body, text escaped for a
 * URL, and the full subject line. The first two run as tables without a fixture, one input and one
 * expected string per row. The subject also depends on the device, the clock and the build, so its
 * test uses the core fixture and sets the build string itself.
 */
#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/services/Email.h"
#include "HalvornTools/services/EmailToDevs.h"
#include "platform/engine/sdl/Application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using HalvornTools::Email;
using HalvornTools::EmailToDevs;

// Copies the whole string each time, so a multi-byte letter stays intact. A count of zero gives an
// empty string.
std::string Repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(EmailTitleFromBodyTest, TakesShortBodiesWholeAndCutsLongOnesAtThirtyOrTheFirstLineFeed)
{
    // The limit applies only to long bodies: the 17-character row keeps its line feed. In the row
    // with the line feed at 10, 10 + 1 + 29 = 40 units are over the limit, so the earlier line
    // feed decides. In the last row the pair takes units 30 and 31, and a cut at 30 would split
    // it, so the title stops at 29.
    const struct {
        const char* name;
        std::string body;
        std::string title;
    } cases[] = {
        {"empty", "", ""},
        {"29 characters", Repeat("a", 29), Repeat("a", 29)},
        {"short with a line feed", "line one\nline two", "line one\nline two"},
        {"30 characters", Repeat("b", 30), Repeat("b", 30)},
        {"40 characters, line feed at 10", "0123456789\n" + Repeat("c", 29), "0123456789"},
        {"40 characters, no line feed", Repeat("d", 40), Repeat("d", 30)},
        {"line feed after the first 30", Repeat("e", 30) + "\n" + Repeat("f", 9), Repeat("e", 30)},
        // Counted in UTF-16 units, not bytes.
        {"29 Cyrillic letters", Repeat("ж", 29), Repeat("ж", 29)},
        {"40 Cyrillic letters", Repeat("ж", 40), Repeat("ж", 30)},
        {"a surrogate pair across the cut", Repeat("g", 29) + "🚗" + Repeat("h", 10), Repeat("g", 29)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EmailToDevs::GetTitleFromBody(c.body), c.title);
    }
}

TEST(EmailEscapeUrlTest, PercentEncodesEverythingButUnreservedCharactersAndSpacesAsPercent20)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Dont like game because", "Dont%20like%20game%20because"},
        {"a+b", "a%2Bb"},
        {"x=1&y=2?\n", "x%3D1%26y%3D2%3F%0A"},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"é ж", "%C3%A9%20%D0%B6"},
    };
    for (const auto& [text, escaped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Email::EscapeURL(text), escaped);
    }
}

class EmailTitleTest : public Tests::CoreFixture {};

std::string ShortTime()
{
    const std::tm now = Engine::Application::LocalNow();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", now.tm_hour, now.tm_min);
    return text;
}

TEST_F(EmailTitleTest, NamesTheAppTheMachineTheTimeAndTheBuild)
{
    HalvornTools::BuildInfoManager::SetBuildInfo("1.0(7)-1-Develop");
    // The minute may change while the title is made, so the time is read on both sides of the call
    // and either reading is accepted.
    const std::string before = ShortTime();
    const std::string title = EmailToDevs::GetEmailTitle("Broken save");
    const std::string after = ShortTime();

    const std::string head = "Broken save from Roadix " + Engine::Application::deviceModel() + " ";
    EXPECT_THAT(title, testing::AnyOf(head + before + " build 1.0(7)-1-Develop", head + after + " build 1.0(7)-1-Develop"));
}

} // namespace
