/*
 * Checks how balance components are written to text, read back and restored from a saved file.
 * Creating a component registers it in a static registry, and creation can also apply the saved
 * file, so the order of writing the file, choosing the build mode and creating objects decides
 * each outcome. The text is a series of blocks, each a class name with a colon, a JSON line and an
 * empty line. Import handles blocks one by one: a bad block is logged and skipped, the rest still
 * apply, and the overall result is false.
 */
#include "HalvornTools/debug/ConfigExportImport.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/debug/BalanceTestTypes.h"
#include "platform/engine/Files.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using HalvornTools::BuildModeType;
using HalvornTools::DebugTools::BalanceSettingsBase;
using HalvornTools::DebugTools::ConfigExportImport;
using Tests::AlphaBalance;
using Tests::ZetaBalance;

class BalanceSettingsTest : public Tests::CoreFixture {
protected:
    // The registry is static and outlives each test, so it is cleared on both sides: no test
    // starts with earlier objects or leaves its own behind.
    BalanceSettingsTest() { BalanceSettingsBase::ResetForTests(); }
    ~BalanceSettingsTest() override { BalanceSettingsBase::ResetForTests(); }

    template <class T>
    T* Make(const std::string& name)
    {
        // Adding the component is the moment of registration, so any file or build mode a test
        // depends on must be set before this call.
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Writes straight to the save path, so a test can supply text that Save() would not produce,
    // such as broken or CR LF input.
    static void WriteFile(const std::string& text) { Engine::Files::WriteAllText(ConfigExportImport::path(), text); }
};

TEST_F(BalanceSettingsTest, ExportWritesOneBlockPerObjectSortedByClassShortName)
{
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    Make<AlphaBalance>("Bonuses");
    zeta->speed = 7.5f;

    // Zeta was created first but Alpha comes first in the text. The object names "Cars" and
    // "Bonuses" don't appear, as blocks are identified by class alone.
    EXPECT_EQ(ConfigExportImport::Export(), "AlphaBalance:\n{\"enabled\":true,\"steps\":[1,2]}\n\n"
                                            "ZetaBalance:\n{\"speed\":7.5,\"lives\":3}\n\n");
    EXPECT_EQ(ZetaBalance::instance().Get(), zeta);
}

TEST_F(BalanceSettingsTest, EmptyRegistryExportsNothingAndEmptyImportChangesNothing)
{
    EXPECT_EQ(ConfigExportImport::Export(), "");
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    EXPECT_TRUE(ConfigExportImport::Import(std::string()));
    EXPECT_TRUE(ConfigExportImport::Import(std::nullopt));
    EXPECT_EQ(zeta->speed, 5);
}

TEST_F(BalanceSettingsTest, ConfigsCountCountsOverlappingBlockEnds)
{
    struct Case {
        std::optional<std::string> text;
        int count;
    };
    // The count is that of "\n\n" in the raw text, overlaps included. Three line feeds in a row
    // hold two such pairs, so one block gives 2, and CR LF text holds none because a carriage
    // return separates the line feeds. Missing and empty text give -1, distinct from text without
    // a finished block.
    const Case cases[] = {
        {std::nullopt, -1},
        {"", -1},
        {"A:\n{}", 0},
        {"A:\n{}\n\n", 1},
        {"A:\n{}\n\nB:\n{}\n\n", 2},
        {"A:\n{}\n\n\n", 2},
        {"A:\r\n{}\r\n\r\n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConfigExportImport::GetConfigsCount(c.text), c.count) << c.text.value_or("<none>");
}

TEST_F(BalanceSettingsTest, ImportMatchesBlocksByClassNameAndKeepsUnnamedFields)
{
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    AlphaBalance* alpha = Make<AlphaBalance>("Bonuses");

    // Out of order, CR LF line ends, no trailing empty line, a field the class lacks.
    EXPECT_TRUE(ConfigExportImport::Import("ZetaBalance:\r\n{\"lives\":9,\"unknown\":1}\r\n\r\n"
                                           "AlphaBalance:\r\n{\"steps\":[4]}"));
    EXPECT_EQ(zeta->lives, 9);
    EXPECT_EQ(zeta->speed, 5);
    // A field named in the text is replaced as a whole: the default steps 1 and 2 become just 4,
    // not 1, 2, 4.
    EXPECT_EQ(alpha->steps, std::vector<int>{4});
    EXPECT_TRUE(alpha->enabled);
}

TEST_F(BalanceSettingsTest, StrayEmptyLineBetweenBlocksKeepsTheNextBlocksName)
{
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    AlphaBalance* alpha = Make<AlphaBalance>("Bonuses");
    // After the first block's end one line feed is left in front of "ZetaBalance:". If it were
    // kept as part of the header, the class would not be found.
    EXPECT_TRUE(ConfigExportImport::Import("AlphaBalance:\n{\"enabled\":false}\n\n\nZetaBalance:\n{\"speed\":2}\n\n"));
    EXPECT_FALSE(alpha->enabled);
    EXPECT_EQ(zeta->speed, 2);
}

TEST_F(BalanceSettingsTest, ImportSkipsBadBlocksWithAnErrorAndAppliesTheRest)
{
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    AlphaBalance* alpha = Make<AlphaBalance>("Bonuses");

    EXPECT_FALSE(ConfigExportImport::Import("GoneBalance:\n{\"x\":1}\n\n"     // class not registered
                                            "no header here\n\n"              // not a block
                                            "AlphaBalance:\n{\"enabled\":\n\n" // JSON cut short
                                            "ZetaBalance:\n{\"speed\":2}\n\n"
                                            "ZetaBalance:\n{\"speed\":3}\n\n")); // one object only
    // Block 4 uses up the only Zeta object, so block 5 has no target left and the value stays 2
    // instead of becoming 3.
    EXPECT_EQ(zeta->speed, 2);
    EXPECT_TRUE(alpha->enabled);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "GoneBalance"), 1);
    // Errors number the blocks from 1 in text order, counting bad ones too, so the text without a
    // header is block 2.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "block 2"), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "AlphaBalance"), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "block 5"), 1);
}

TEST_F(BalanceSettingsTest, SavedFileIsReappliedWhenTheLastObjectOfARunIsCreated)
{
    Make<ZetaBalance>("Cars")->speed = 11;
    Make<AlphaBalance>("Bonuses")->enabled = false;
    ASSERT_TRUE(ConfigExportImport::Save());
    EXPECT_TRUE(ConfigExportImport::saveExists());

    // Restarting the runtime and clearing the registry imitate a new run; only the file carries
    // over. The defaults are back until it is applied.
    RestartRuntime();
    BalanceSettingsBase::ResetForTests();
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    EXPECT_EQ(zeta->speed, 5) << "one of two blocks registered: not applied yet";
    AlphaBalance* alpha = Make<AlphaBalance>("Bonuses");
    // The file holds two blocks, so creating the second object triggers the import, which also
    // changes the Zeta object created earlier. Code that reads a value before then sees the
    // default.
    EXPECT_EQ(zeta->speed, 11);
    EXPECT_FALSE(alpha->enabled);

    ConfigExportImport::ClearSave();
    EXPECT_FALSE(ConfigExportImport::saveExists());
    ConfigExportImport::ClearSave(); // a missing file is fine
}

TEST_F(BalanceSettingsTest, DeeplyNestedBalanceTextIsRefusedAndNothingIsLost)
{
    // 100000 levels would be dangerous for a parser that recurses once per level, so the depth
    // limit has to stop the descent early.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string text = "AlphaBalance:\n{\"enabled\":false}\n\nZetaBalance:\n{\"speed\":9,\"x\":" + deep +
                             ",\"lives\":1}\n\n";
    // The saved file: the good block applies, the deep one is refused, the file stays as it was.
    WriteFile(text);
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    AlphaBalance* alpha = Make<AlphaBalance>("Bonuses");
    EXPECT_FALSE(alpha->enabled);
    // The block sets speed to 9 ahead of the deep part, yet speed stays 5: a refused block changes
    // no field, not even those that precede the fault.
    EXPECT_EQ(zeta->speed, 5);
    EXPECT_EQ(zeta->lives, 3);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "nested deeper than 64 levels"), 1);
    EXPECT_EQ(Engine::Files::ReadAllText(ConfigExportImport::path()), text);

    // Pasted text: the same.
    zeta->speed = 6;
    EXPECT_FALSE(ConfigExportImport::Import(text));
    EXPECT_EQ(zeta->speed, 6);
    // The capture spans the whole test, so this total is one error from the file and one from the
    // pasted text.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "nested deeper than 64 levels"), 2);
}

TEST_F(BalanceSettingsTest, ExportAndImportKeepFloatsAtTheirLimits)
{
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    for (float value : {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                        std::numeric_limits<float>::denorm_min()}) {
        zeta->speed = value;
        const std::string text = ConfigExportImport::Export();
        // The value is overwritten before the import, so the final comparison can pass only if the
        // text itself carried it. Equality is exact, so the export must write enough digits to
        // restore the same float.
        zeta->speed = 1;
        ASSERT_TRUE(ConfigExportImport::Import(text)) << text;
        EXPECT_EQ(zeta->speed, value) << text;
    }
}

TEST_F(BalanceSettingsTest, FileWithCrLfLineEndsIsReappliedToo)
{
    WriteFile("ZetaBalance:\r\n{\"speed\":4}\r\n\r\n");
    EXPECT_EQ(Make<ZetaBalance>("Cars")->speed, 4);
}

TEST_F(BalanceSettingsTest, ReleaseBuildNeverAppliesTheFileAtCreation)
{
    WriteFile("ZetaBalance:\n{\"speed\":4}\n\n");
    // The mode must be set before the object exists, because creation is when the file would be
    // applied. Load() is a separate, explicit path and works in Release too.
    UseBuildMode(BuildModeType::Release);
    ZetaBalance* zeta = Make<ZetaBalance>("Cars");
    EXPECT_EQ(zeta->speed, 5);
    EXPECT_TRUE(ConfigExportImport::Load()); // the load button still works
    EXPECT_EQ(zeta->speed, 4);
}

TEST_F(BalanceSettingsTest, TextIsReadOncePerClassAndRun)
{
    WriteFile("ZetaBalance:\n{\"speed\":4}\n\n");
    ZetaBalance* first = Make<ZetaBalance>("Cars");
    EXPECT_EQ(first->speed, 4);

    // A save during the run does not change what a later object of the class gets.
    WriteFile("ZetaBalance:\n{\"speed\":8}\n\n");
    Engine::Object::DestroyImmediate(first->gameObject());
    // Immediate destruction also removes the object from the registry, so the next one registers
    // as the sole object of its class. It still gets 4 and not 8, the text read earlier in the
    // run.
    EXPECT_EQ(BalanceSettingsBase::registeredCount(), 0);
    EXPECT_EQ(Make<ZetaBalance>("Cars")->speed, 4);
}

} // namespace
