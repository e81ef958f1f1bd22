#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <fstream>
#include <limits>

using namespace Engine;

namespace {

class PlayerPrefsTest : public Tests::EngineFixture {
protected:
    std::filesystem::path prefsFile() const { return PlayerPrefs::filePath(); }

    void WriteRaw(const std::string& text)
    {
        std::filesystem::create_directories(prefsFile().parent_path());
        std::ofstream(prefsFile()) << text;
        PlayerPrefs::Reload();
    }

    std::vector<std::filesystem::path> MovedAside() const
    {
        std::vector<std::filesystem::path> found;
        if (!std::filesystem::exists(prefsFile().parent_path())) return found;
        for (const auto& entry : std::filesystem::directory_iterator(prefsFile().parent_path()))
            if (entry.path().filename().string().starts_with("prefs.json.corrupt-")) found.push_back(entry.path());
        return found;
    }
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestartOfTheStoreOnlyWhenSaved)
{
    PlayerPrefs::SetInt("level_count", 12);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetString("GDPRAccepted", "Accepted");
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("level_count"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetString("GDPRAccepted"), "Accepted");
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8DoesNotBlockSaving)
{
    PlayerPrefs::SetString("name", "caf\xE9");
    PlayerPrefs::SetInt("coins", 10);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "caf\uFFFD");
}

TEST_F(PlayerPrefsTest, QuittingTheEngineSaves)
{
    PlayerPrefs::SetInt("continue_count", 3);
    runtime().Quit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("continue_count"), 3);
}

TEST_F(PlayerPrefsTest, EachKeyHoldsOneTypeAndOtherReadsGiveTheDefault)
{
    PlayerPrefs::SetInt("key", 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("key", "none"), "none");
    PlayerPrefs::SetString("key", "text");
    EXPECT_EQ(PlayerPrefs::GetInt("key", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetString("key"), "text");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");

    PlayerPrefs::DeleteKey("key");
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, AMissingFileIsAnEmptyStoreWithoutErrors)
{
    EXPECT_FALSE(std::filesystem::exists(prefsFile()));
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundOn"));
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 1);
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(PlayerPrefsTest, AnUnreadableFileIsMovedAsideAndReported)
{
    for (const char* broken : {"{\"SoundOn\": 1,", "[1, 2, 3]", "\x01\x02 binary"}) {
        SCOPED_TRACE(broken);
        for (const auto& old : MovedAside()) std::filesystem::remove(old);
        logs.Clear();
        WriteRaw(broken);

        EXPECT_FALSE(PlayerPrefs::HasKey("SoundOn"));
        auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Files::ReadAllText(aside[0]), broken);
        EXPECT_FALSE(std::filesystem::exists(prefsFile()));
        EXPECT_EQ(logs.CountContaining(LogType::Error, "moved it to"), 1);

        // A fresh store is saved beside the kept copy.
        PlayerPrefs::SetInt("SoundOn", 0);
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 0);
        EXPECT_EQ(Files::ReadAllText(aside[0]), broken);
    }
}

TEST_F(PlayerPrefsTest, ValuesItDoesNotKnowAreKeptAsTheyAre)
{
    WriteRaw(R"({"list": [1, 2], "flag": true, "n": 4})");
    EXPECT_TRUE(PlayerPrefs::HasKey("list"));
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 7), 7);
    PlayerPrefs::SetInt("n", 5);
    PlayerPrefs::Save();
    std::string text = Files::ReadAllText(prefsFile());
    EXPECT_NE(text.find("\"list\""), std::string::npos);
    EXPECT_NE(text.find("true"), std::string::npos);
}

} // namespace
