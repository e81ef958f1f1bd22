/*
 * Checks Files on a real file system: whole-file reads and writes, writes that either replace a
 * file completely or leave it as it was, and the order in which the settings for the data folder
 * apply. Each test works in a TempDir of its own. Some tests change process-wide state, such as
 * environment variables, the file size limit or the data path, and reset it before they end, since
 * later tests in the same process would inherit it.
 */
#include "platform/engine/Files.h"
#include "platform/engine/IOError.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <cstdlib>
#include <optional>
#include <sys/resource.h>

using namespace Engine;

namespace {

class FilesTest : public ::testing::Test {
protected:
    Tests::TempDir temp;
    Tests::LogCapture logs;

    std::vector<std::string> FolderContents() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to be comparable. Names
        // starting with a dot are listed too, which exposes leftover temporary files.
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Sets an environment variable for the scope of a test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name)
    {
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        // An empty old_ means the variable was not set and has to be unset again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Holds only the pointer, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FilesTest, WholeFilesRoundTrip)
{
    auto path = temp / "SaveWorld.dat";
    EXPECT_FALSE(Files::Exists(path));
    // Zero bytes in the middle and a 255 show that the content is treated as binary and does not
    // end at a terminator.
    std::vector<std::uint8_t> bytes{0, 1, 2, 255, 0, 7};
    Files::WriteAllBytes(path, bytes);
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAllBytes(path), bytes);
    Files::WriteAllText(path, "replaced");
    EXPECT_EQ(Files::ReadAllText(path), "replaced");
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_THROW(Files::ReadAllBytes(path), IOError);
    // An existing folder does not count as a file.
    EXPECT_FALSE(Files::Exists(temp.path()));
}

TEST_F(FilesTest, AWriteThatFailsMidwayLeavesTheOldFileIntact)
{
    auto path = temp / "SaveWorld.dat";
    Files::WriteAllText(path, "old save");

    // The disk "fills up" after 4 bytes of the new content: a real short write.
    std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond RLIMIT_FSIZE fails with an error instead of ending the
    // process.
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // Lowers only the soft limit; the hard limit stays, so the old value can be set again without
    // privileges.
    tiny.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // Remembered in a flag, so that the limit is restored before the outcome is checked.
    bool threw = false;
    try {
        Files::WriteAllText(path, std::string(1000, 'n'));
    } catch (const IOError& e) {
        threw = true;
        EXPECT_NE(std::string(e.what()).find("SaveWorld.dat"), std::string::npos);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);

    EXPECT_TRUE(threw);
    EXPECT_EQ(Files::ReadAllText(path), "old save");
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"SaveWorld.dat"});
}

TEST_F(FilesTest, TemporaryFilesOfAKilledWriteAreRemovedWhenTheDataFolderIsFirstUsed)
{
    // What a write killed before its rename leaves, beside the file it was replacing.
    const auto folder = temp / "data";
    std::filesystem::create_directories(folder);
    Files::WriteAllText(folder / "SaveWorld.dat", "old save");
    std::ofstream(folder / ".SaveWorld.dat.tmp-Ab12Cd") << "half a new save";
    // An ordinary file beside the leftover, which the cleanup must not touch.
    std::ofstream(folder / "notes.txt") << "mine";
    Files::SetPersistentDataPath(folder);
    EXPECT_EQ(Files::persistentDataPath(), folder.string());
    Files::SetPersistentDataPath({});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"SaveWorld.dat", "notes.txt"}));
    EXPECT_EQ(Files::ReadAllText(folder / "SaveWorld.dat"), "old save");
    EXPECT_EQ(logs.CountContaining(LogType::Warning, "did not finish"), 1);
}

TEST_F(FilesTest, AFailedRenameLeavesNoTemporaryFile)
{
    auto path = temp / "occupied";
    // A folder at the target path cannot be replaced by a file, so the write gets as far as the
    // rename and fails there.
    std::filesystem::create_directories(path / "inside");
    EXPECT_THROW(Files::WriteAllText(path, "data"), IOError);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"occupied"});
    // A missing parent folder is an error; writing does not create it.
    EXPECT_THROW(Files::WriteAllText(temp / "no" / "folder", "data"), IOError);
}

TEST_F(FilesTest, TheDataFolderFollowsTheOverridesAndIsCreated)
{
    ScopedEnv home("HOME", temp.path().string());
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv env("ROADIX_DATA_DIR", std::nullopt);
    Files::SetPersistentDataPath({});
    EXPECT_EQ(Files::persistentDataPath(), (temp / ".local/share/Roadix").string());
    EXPECT_TRUE(std::filesystem::is_directory(temp / ".local/share/Roadix"));
    {
        // From here each setting is added while the weaker ones stay in force, which proves the
        // order: the explicit path wins over the program's own variable, that one over
        // XDG_DATA_HOME, and the folder under HOME comes last.
        ScopedEnv xdgSet("XDG_DATA_HOME", (temp / "xdg").string());
        EXPECT_EQ(Files::persistentDataPath(), (temp / "xdg/Roadix").string());
        ScopedEnv envSet("ROADIX_DATA_DIR", (temp / "env").string());
        EXPECT_EQ(Files::persistentDataPath(), (temp / "env").string());
        Files::SetPersistentDataPath(temp / "flag");
        EXPECT_EQ(Files::persistentDataPath(), (temp / "flag").string());
        EXPECT_TRUE(std::filesystem::is_directory(temp / "flag"));
    }
    // ScopedEnv restores only the variables, so the explicit path has to be dropped by hand.
    Files::SetPersistentDataPath({});
}

} // namespace
