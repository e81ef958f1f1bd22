/*
 * Exercises the preference store against real files: values live in memory until they are saved as
 * JSON, and Reload discards that memory so later reads come from disk. The usual path is to set,
 * save, reload and read, or to plant a file first and then reload. The fixture's captured logs
 * show which problems were reported and how often.
 */
#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <utility>

using namespace Engine;

namespace {

class PlayerPrefsTest : public Tests::EngineFixture {
protected:
    std::filesystem::path prefsFile() const { return PlayerPrefs::filePath(); }

    // Puts text in place of the preference file without going through the store. The folder has to
    // exist before the stream can open the file, and the temporary stream closes at the end of its
    // statement, so the text is written out before Reload.
    void WriteRaw(const std::string& text)
    {
        std::filesystem::create_directories(prefsFile().parent_path());
        std::ofstream(prefsFile()) << text;
        PlayerPrefs::Reload();
    }

    // Lists the copies kept of unreadable files, found by their name prefix. The directory
    // iterator would throw on a missing folder, so that case returns an empty list first.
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
    // A whole-number float must come back as a float, not turn into an int on its way through the
    // file.
    PlayerPrefs::SetFloat("whole", 2.0f);
    PlayerPrefs::SetString("GDPRAccepted", "Accepted");
    // JSON has no number for NaN, so this value needs a form of its own in the file.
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

TEST_F(PlayerPrefsTest, TextThatIsNotUtf8IsNotStoredAndTheRestSaves)
{
    PlayerPrefs::SetString("name", "Ana");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The byte E9 opens a longer sequence in UTF-8 and nothing follows it, so the text is invalid;
    // the refused write leaves "Ana" in place.
    PlayerPrefs::SetString("name", "caf\xE9");
    PlayerPrefs::SetString("caf\xE9", "text");
    PlayerPrefs::SetInt("coins", 10);
    // One refusal is for the value, the other for the key.
    EXPECT_EQ(logs.CountContaining(LogType::Error, "not UTF-8"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Ana");
    EXPECT_FALSE(PlayerPrefs::HasKey("caf\xE9"));
}

TEST_F(PlayerPrefsTest, AFolderInTheFilesPlaceIsReportedAndLeftAlone)
{
    std::filesystem::create_directories(prefsFile() / "inside");
    std::ofstream(prefsFile() / "inside" / "kept.txt") << "mine";
    PlayerPrefs::Reload();
    EXPECT_NO_THROW(EXPECT_FALSE(PlayerPrefs::HasKey("SoundOn")));
    EXPECT_NO_THROW(EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 1));
    EXPECT_NO_THROW(EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none"));
    EXPECT_NO_THROW(EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f));
    // Four reads gave one report, so the failure is not logged again on each access.
    EXPECT_EQ(logs.CountContaining(LogType::Error, "is a folder"), 1);

    // Values live on in memory; saving is refused with a log line, and the folder stays.
    PlayerPrefs::SetInt("SoundOn", 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", 1), 0);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(logs.CountContaining(LogType::Error, "Preferences not saved"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(prefsFile()));
    EXPECT_EQ(Files::ReadAllText(prefsFile() / "inside" / "kept.txt"), "mine");
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PlayerPrefsTest, TemporaryFilesOfAKilledSaveAreRemovedAtTheNextStart)
{
    PlayerPrefs::SetInt("coins", 3);
    ASSERT_TRUE(PlayerPrefs::Save());
    // What a save killed between writing its temporary file and renaming it leaves.
    const auto folder = prefsFile().parent_path();
    // The leftover carries the preference file's own name and is cleared away; the notes file
    // below has the same ending but another name, and must survive.
    std::ofstream(folder / ".prefs.json.tmp-a1B2c3") << "{\"coins\": ";
    std::ofstream(folder / "notes.tmp-a1B2c3") << "not ours";
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
    EXPECT_FALSE(std::filesystem::exists(folder / ".prefs.json.tmp-a1B2c3"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.tmp-a1B2c3"));
    EXPECT_EQ(logs.CountContaining(LogType::Warning, "did not finish"), 1);
}

TEST_F(PlayerPrefsTest, QuittingTheEngineSaves)
{
    PlayerPrefs::SetInt("continue_count", 3);
    runtime().Quit();
    // Quit has to have saved by itself, as this throws away the value in memory.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("continue_count"), 3);
}

TEST_F(PlayerPrefsTest, EachKeyHoldsOneTypeAndOtherReadsGiveTheDefault)
{
    PlayerPrefs::SetInt("key", 5);
    // An int is not converted when read as a float or string; the default comes back. Setting a
    // string under the same key replaces the int, so GetInt then gives its default of 9.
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
    // One value nested 100,000 deep would break every later save; it is refused as it is read.
    const std::string deep = "{\"SoundOn\": 1, \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", "{\"SoundOn\": 1,"}, {"not an object", "[1, 2, 3]"}, {"binary", "\x01\x02 binary"}, {"deep", deep}};
    for (const auto& [name, broken] : cases) {
        SCOPED_TRACE(name);
        // Copies from the previous case are removed so that exactly one can be expected below.
        for (const auto& old : MovedAside()) std::filesystem::remove(old);
        logs.Clear();
        WriteRaw(broken);

        EXPECT_FALSE(PlayerPrefs::HasKey("SoundOn"));
        auto aside = MovedAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Files::ReadAllText(aside[0]), broken);
        EXPECT_FALSE(std::filesystem::exists(prefsFile()));
        EXPECT_EQ(logs.CountContaining(LogType::Error, "moved it to"), 1);
        if (broken == deep) {
            EXPECT_EQ(logs.CountContaining(LogType::Error, "nested deeper than 64 levels"), 1);
        }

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
    // A JSON true does not count as an int, so the default of 7 is returned.
    EXPECT_EQ(PlayerPrefs::GetInt("flag", 7), 7);
    // Changing n and saving rewrites the file, which must still carry the list and the flag that
    // the store has no type for.
    PlayerPrefs::SetInt("n", 5);
    PlayerPrefs::Save();
    std::string text = Files::ReadAllText(prefsFile());
    EXPECT_NE(text.find("\"list\""), std::string::npos);
    EXPECT_NE(text.find("true"), std::string::npos);
}

} // namespace
