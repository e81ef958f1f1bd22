/*
 * Checks application facts, locale handling, device naming, local time in ticks, and the clipboard
 * with and without video. Several tests touch process or system state, such as environment
 * variables, a temporary file and the clipboard; the environment is restored and the file removed
 * afterwards. Facts that vary by machine are compared with a second source, such as gethostname or
 * timegm, or just required to be non-empty.
 */
#include "platform/engine/sdl/Application.h"
#include "platform/engine/sdl/Clipboard.h"

#include "SdlFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using Engine::Application;
using Engine::SystemLanguage;

TEST(ApplicationTest, FixedFacts)
{
    EXPECT_EQ(Application::productName(), "Roadix");
    EXPECT_EQ(Application::identifier(), "com.halvorn.roadix");
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_FALSE(Application::version().empty());
}

TEST(ApplicationTest, LocaleNamesMapToLanguages)
{
    // The encoding and any @modifier are ignored. For Chinese the region picks the script, and a
    // bare "zh" stays general. "C" and "POSIX" count as English, while an unknown or empty name
    // gives Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_US.UTF-8", SystemLanguage::English},   {"en_GB", SystemLanguage::English},
        {"C", SystemLanguage::English},             {"C.UTF-8", SystemLanguage::English},
        {"POSIX", SystemLanguage::English},         {"de_DE.UTF-8@euro", SystemLanguage::German},
        {"ru_RU.UTF-8", SystemLanguage::Russian},   {"uk_UA", SystemLanguage::Ukrainian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},      {"zh", SystemLanguage::Chinese},
        {"nb_NO", SystemLanguage::Norwegian},       {"pt_BR", SystemLanguage::Portuguese},
        {"xx_YY", SystemLanguage::Unknown},         {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Engine::SystemLanguageFromLocale(locale), language) << locale;
    EXPECT_EQ(Engine::ToString(SystemLanguage::English), "English");
    EXPECT_EQ(Engine::ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
}

TEST(ApplicationTest, SystemLanguageFollowsTheLocaleVariablesInTheirOrder)
{
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[3];
    // Kept apart from the saved text because a variable set to an empty string must be restored as
    // empty, not unset.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        // The text is copied, since the pointer from getenv may go stale once the environment
        // changes.
        if (v) saved[i] = v;
    }
    // Both must be absent, or a value from the caller's environment would override LANG.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "fr_FR.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    // LANG still says French here, so Japanese proves that LC_ALL wins.
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    for (int i = 0; i < 3; ++i) {
        if (had[i]) setenv(names[i], saved[i].c_str(), 1);
        else unsetenv(names[i]);
    }
}

TEST(ApplicationTest, DeviceModelComesFromTheFirmwareFileElseTheHostName)
{
    // Zero-filled and passed one byte short, so the name stays terminated even if it is cut off.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test runs in parallel from sharing the file.
    const auto model = dir / ("roadix_model_" + std::to_string(::getpid()));

    // The temporary stream closes at the end of this statement, so the text is on file before it
    // is read. The trailing newline must not end up in the name.
    std::ofstream(model) << "ThinkStation P520\n";
    EXPECT_EQ(Application::DeviceModelFrom(model.string()), "ThinkStation P520");
    // Placeholders that firmware leaves in unset fields are no model name.
    std::ofstream(model) << "To be filled by O.E.M.\n";
    EXPECT_EQ(Application::DeviceModelFrom(model.string()), host);
    std::filesystem::remove(model);
    // A missing file falls back to the host name just like a placeholder.
    EXPECT_EQ(Application::DeviceModelFrom(model.string()), host);
    EXPECT_FALSE(Application::deviceModel().empty());
}

TEST(ApplicationTest, LocalTicksAgreeWithTheBrokenDownLocalTime)
{
    const std::tm now = Application::LocalNow();
    const std::int64_t ticks = Application::LocalNowTicks();
    // Ticks count from 0001-01-01; this year's range of ticks contains now.
    const std::int64_t ticksPerDay = 864'000'000'000;
    // Whole division drops the time of day. At 864000000000 ticks a day, one tick is 100 ns.
    const std::int64_t days = ticks / ticksPerDay;
    // Days since 0001-01-01 to 1970-01-01 is 719162; convert the tm date with the same epoch.
    std::tm date = now;
    date.tm_hour = 12; // away from a day boundary under any offset
    // timegm reads the fields as UTC, so no zone offset shifts the local date.
    const std::int64_t civilDays = static_cast<std::int64_t>(timegm(&date)) / 86400 + 719162;
    // One day of slack covers midnight passing between the two clock reads above.
    EXPECT_LE(std::llabs(days - civilDays), 1);
}

class ClipboardTest : public SdlTest {};

TEST_F(ClipboardTest, TextRoundTripsThroughTheRealClipboard)
{
    // The samples cover a line break, multi-byte UTF-8 with a character outside the basic plane,
    // and a single byte.
    for (const std::string& text : {std::string("balance text\nline 2"), std::string("Привет, 世界 🚗"), std::string("x")}) {
        ASSERT_TRUE(Engine::Clipboard::SetText(text));
        EXPECT_TRUE(Engine::Clipboard::HasText());
        EXPECT_EQ(Engine::Clipboard::GetText(), text);
    }
    // Storing an empty string succeeds, yet afterwards the clipboard reports no text.
    ASSERT_TRUE(Engine::Clipboard::SetText(""));
    EXPECT_FALSE(Engine::Clipboard::HasText());
    EXPECT_EQ(Engine::Clipboard::GetText(), "");
}

TEST(ClipboardWithoutVideoTest, ReadsEmptyAndRefusesWrites)
{
    // An earlier test in the same process may have left video running, and then the refusal cannot
    // be observed.
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video is up in this process";
    EXPECT_FALSE(Engine::Clipboard::SetText("lost"));
    EXPECT_EQ(Engine::Clipboard::GetText(), "");
    EXPECT_FALSE(Engine::Clipboard::HasText());
}
