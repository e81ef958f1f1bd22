/*
 * Drives the static save interface from an active world to a file on disk and back, including what
 * happens to files that cannot be loaded. The interface takes no world or directory as arguments:
 * it uses the active world and the persistent data path, both of which are global. The fixture
 * therefore points them at test objects and resets them afterwards. A failed load must move the
 * file to the broken path unchanged, while a missing file is simply nothing to load.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/Serialization.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/MigrationTypes.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include "platform/engine/Files.h"
#include "platform/engine/IOError.h"

#include <gtest/gtest.h>

#include <fstream>

using HalvornTools::ECSGame::Serialization;
using Engine::LogType;

namespace {

class SerializationTest : public ::testing::Test {
protected:
    // The member dir is already constructed when this body runs, so the path is valid from the
    // start of each test.
    SerializationTest() { Engine::Files::SetPersistentDataPath(dir.path()); }
    ~SerializationTest() override
    {
        // The worlds are locals of the test bodies and are gone by now, so the global pointer must
        // not outlive them. The path is reset before dir itself is destroyed.
        Ecs::World::SetActive(nullptr);
        Engine::Files::SetPersistentDataPath({});
    }

    // The world stays active after saving, so a later ClearWorld or TryLoadWorld acts on it until
    // another one is set.
    void SaveFrom(Ecs::World& world)
    {
        Ecs::World::SetActive(&world);
        Serialization::SaveWorld();
    }

    Tests::TempDir dir;
};

} // namespace

TEST_F(SerializationTest, SavesAndLoadsTheActiveWorld)
{
    Ecs::World world(MigrationNew::Types());
    world.AddComponentData(world.CreateEntity(), MigrationNew::Quest{5});
    world.CreateEntity();
    SaveFrom(world);
    EXPECT_TRUE(Serialization::saveExists());
    EXPECT_EQ(Serialization::path(), (dir / "SaveWorld.dat").string());

    Serialization::ClearWorld();
    EXPECT_EQ(world.EntityCount(), 0u);
    Tests::LogCapture log;
    EXPECT_TRUE(Serialization::TryLoadWorld());
    EXPECT_EQ(log.entries().size(), 0u);
    ASSERT_EQ(world.EntityCount(), 2u);
    EXPECT_EQ(world.GetComponentData<MigrationNew::Quest>(world.GetAllEntities()[0]).id, 5);

    Serialization::DeleteSave();
    EXPECT_FALSE(Serialization::saveExists());
    EXPECT_FALSE(Serialization::TryLoadWorld());
    // Having no file makes the load return false, but it does not count as a failed migration and
    // logs nothing.
    EXPECT_FALSE(Serialization::migrationFailing);
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(SerializationTest, AFailedLoadKeepsTheFileAside)
{
    Ecs::World oldWorld(MigrationOld::Types());
    oldWorld.AddComponentData(oldWorld.CreateEntity(), MigrationOld::Removed{1});
    SaveFrom(oldWorld);
    std::ifstream in(Serialization::path(), std::ios::binary);
    const std::vector<char> saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    struct Case {
        const char* what;
        std::vector<char> file;
        bool failing;
        const char* message;
    };
    // Even an empty world takes 28 bytes, so a cut at 20 ends inside the metadata whatever the
    // types are.
    std::vector<char> truncated(saved.begin(), saved.begin() + 20);
    std::vector<char> otherWords = saved;
    // Byte 4 is the low byte of the second version word, so the two words at the start no longer
    // agree.
    otherWords[4] = 9;
    const Case cases[] = {
        {"a rebind that reports a mismatch", saved, true, "save is invaid, UnversionedToVersioned failed"},
        {"a file that ends early", truncated, true, "Unable to read beyond the end of the stream. at "},
        {"a file whose version words differ", otherWords, false, "save is not a world save"},
    };
    Ecs::World newWorld(MigrationNew::Types());
    Ecs::World::SetActive(&newWorld);
    for (const Case& c : cases) {
        // The previous case left its file here. Removing it makes the comparison below prove that
        // this case's own file was kept.
        std::filesystem::remove(Serialization::brokenPath());
        {
            std::ofstream out(Serialization::path(), std::ios::binary);
            out.write(c.file.data(), static_cast<std::streamsize>(c.file.size()));
        }
        Tests::LogCapture log;
        EXPECT_FALSE(Serialization::TryLoadWorld()) << c.what;
        // Differing version words make the load fail without raising this flag, unlike the other
        // two cases.
        EXPECT_EQ(Serialization::migrationFailing, c.failing) << c.what;
        EXPECT_EQ(log.CountContaining(LogType::Error, c.message), 1) << c.what;
        EXPECT_FALSE(Serialization::saveExists()) << c.what;
        std::ifstream kept(Serialization::brokenPath(), std::ios::binary);
        EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), c.file) << c.what;
    }
}

TEST_F(SerializationTest, SaveTextRoundTripsAndMailNeedsAFile)
{
    Serialization::ApplySaveFromStr("AQAAAAEAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_EQ(HalvornTools::ECSGame::DataMigration::UnversionedWorldData::GetVersionFromSave(Serialization::path()), 1);
    // With the save deleted, sending has nothing to attach and must throw instead of carrying on.
    Serialization::DeleteSave();
    EXPECT_THROW(Serialization::SendSaveToDeveloper("from debug panel"), Engine::IOError);
    EXPECT_FALSE(Serialization::canLoad());
}
