/*
 * Pins down how settings classes locate and load their values: the asset path and resource name of
 * a class, when its constructor defaults apply, and what a foreign or unreadable resource leads
 * to. Small classes declared here are registered for reflection, and JSON resources written by the
 * tests are matched to them by type name. An instance is kept once it has been obtained, so a test
 * writes its resource before the first access or resets the class in between. The last tests apply
 * the same rules to the toolkit's own settings.
 */
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/SettingsObjects/DefinesSettings.h"
#include "HalvornTools/SettingsObjects/HLVLocalSettings.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/SettingsObjects/UpdateArtResourcesSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SettingsTests {

using HalvornTools::SettingsScriptable;

// Has a bool, a float, a string, a list and a private number, so that one resource can exercise
// each kind of field.
class HapticSettings : public SettingsScriptable<HapticSettings> {
public:
    bool vibrationOn = true;
    float intensity = 0.5f;
    std::string label = "default";
    std::vector<std::string> tags{"a"};

    int level() const { return _level; }

    static void RegisterType(Reflect::Registry& r)
    {
        // The name given here is what a resource must carry as $type, and the field names are its
        // JSON keys. A field that is not registered cannot be set from a resource.
        r.Class<HapticSettings>("SettingsTests.HapticSettings")
            .Field("vibrationOn", &HapticSettings::vibrationOn)
            .Field("intensity", &HapticSettings::intensity)
            .Field("label", &HapticSettings::label)
            .Field("tags", &HapticSettings::tags)
            .Field("_level", &HapticSettings::_level, HalvornTools::SettingsResources::PrivateSerialized());
    }

private:
    // Private, yet loaded from the resource because it is registered with the PrivateSerialized
    // mark; level() lets the tests read it.
    int _level = 3;
};

// Shares the field name vibrationOn with HapticSettings, so only $type tells their resources
// apart.
class OtherSettings : public SettingsScriptable<OtherSettings> {
public:
    bool vibrationOn = true;
    static void RegisterType(Reflect::Registry& r)
    {
        r.Class<OtherSettings>("SettingsTests.OtherSettings").Field("vibrationOn", &OtherSettings::vibrationOn);
    }
};

class PlainFolderSettings : public SettingsScriptable<PlainFolderSettings> {
public:
    // An empty sub folder differs from having none: it still adds a path segment, which gives the
    // double slash in "Assets//Resources".
    std::optional<std::string> SubFolder() const override { return ""; }
    bool inHLVGeneratedFolder() const override { return false; }
    static void RegisterType(Reflect::Registry& r) { r.Class<PlainFolderSettings>("SettingsTests.PlainFolderSettings"); }
};

// A class that refuses its defaults: usable only with a resource.
class StrictSettings : public SettingsScriptable<StrictSettings> {
public:
    int value = 1;
    bool canUseDefault() const override { return false; }
    static void RegisterType(Reflect::Registry& r)
    {
        r.Class<StrictSettings>("SettingsTests.StrictSettings").Field("value", &StrictSettings::value);
    }
};

class SettingsScriptableTest : public Tests::CoreFixture {
protected:
    SettingsScriptableTest() { Forget(); }
    ~SettingsScriptableTest() override { Forget(); }

    // Instances belong to their class and not to the test. Without this, a value written at run
    // time, such as the intensity of 0.9 below, would reach later tests. A settings class added to
    // these tests that caches state needs its own line here.
    static void Forget()
    {
        HapticSettings::ResetInstance();
        OtherSettings::ResetInstance();
        StrictSettings::ResetInstance();
        HalvornTools::HLVLocalSettings::ResetInstance();
        HalvornTools::UpdateArtResourcesSettings::ResetInstance();
    }
};

// make builds a plain new object instead of asking for the shared instance, so paths are checked
// without loading a resource. An empty resourcesPath means that the class cannot be loaded as a
// resource.
struct PathCase {
    const char* what;
    std::function<std::unique_ptr<HalvornTools::SettingsScriptableBase>()> make;
    const char* assetPath;
    std::optional<std::string> resourcesPath;
};

TEST_F(SettingsScriptableTest, AssetPathsAndResourceNamesFollowTheFolderRules)
{
    // The path is put together from Assets, the generated folder, the sub folder, Resources and
    // the class name, leaving out what a class does not use. BuildModeSettings has the sub folder
    // BuildMode, which comes before Resources. The resource name has no folders, because it is
    // relative to the Resources folder.
    const PathCase cases[] = {
        {"plain", [] { return std::make_unique<HapticSettings>(); },
         "Assets/HalvornToolsGenerated/Resources/HapticSettings.asset", "HapticSettings"},
        {"sub folder", [] { return std::make_unique<HalvornTools::BuildModeSettings>(); },
         "Assets/HalvornToolsGenerated/BuildMode/Resources/BuildModeSettings.asset", "BuildModeSettings"},
        {"local", [] { return std::make_unique<HalvornTools::HLVLocalSettings>(); },
         "Assets/HalvornToolsGenerated/LocalSettings/Resources/HLVLocalSettings.asset", "HLVLocalSettings"},
        {"not in resources", [] { return std::make_unique<HalvornTools::UpdateArtResourcesSettings>(); },
         "Assets/HalvornToolsGenerated/LocalSettings/UpdateArtResourcesSettings.asset", std::nullopt},
        {"empty sub folder outside the generated folder", [] { return std::make_unique<PlainFolderSettings>(); },
         "Assets//Resources/PlainFolderSettings.asset", "PlainFolderSettings"},
    };
    for (const auto& c : cases) {
        auto settings = c.make();
        EXPECT_EQ(settings->AssetPath(), c.assetPath) << c.what;
        EXPECT_EQ(settings->ResoucesPath(), c.resourcesPath) << c.what;
    }
}

TEST_F(SettingsScriptableTest, WithoutResourceInstanceHoldsTheConstructorDefaultsAndStaysTheSameObject)
{
    HapticSettings& first = HapticSettings::instance();
    EXPECT_TRUE(first.vibrationOn);
    EXPECT_FLOAT_EQ(first.intensity, 0.5f);
    EXPECT_EQ(first.label, "default");
    EXPECT_EQ(first.level(), 3);
    EXPECT_EQ(&HapticSettings::instance(), &first);

    // A value written at run time is what the next reader sees.
    first.intensity = 0.9f;
    EXPECT_FLOAT_EQ(HapticSettings::instance().intensity, 0.9f);
    // Having no resource is a normal case, so it leaves no log entry.
    EXPECT_EQ(logs.entries().size(), 0u);
}

TEST_F(SettingsScriptableTest, ResourceValuesReplaceTheDefaultsItNamesOnly)
{
    WriteResource("HapticSettings", R"({"$type": "SettingsTests.HapticSettings", "vibrationOn": false,
        "label": "from resource", "tags": ["x", "y"], "_level": 7})");
    const HapticSettings& settings = HapticSettings::instance();
    EXPECT_FALSE(settings.vibrationOn);
    EXPECT_EQ(settings.label, "from resource");
    // A stored list replaces the default one and is not appended to it: the "a" from the
    // constructor is gone.
    EXPECT_EQ(settings.tags, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(settings.level(), 7);
    // The resource does not mention intensity, so the constructor's value stays.
    EXPECT_FLOAT_EQ(settings.intensity, 0.5f);
    EXPECT_EQ(logs.entries().size(), 0u);
}

TEST_F(SettingsScriptableTest, ResourceThatIsNotOfTheClassCountsAsMissing)
{
    // The first two texts would turn vibrationOn off if they were applied, so finding the default
    // true shows that the resource was turned down.
    const std::pair<const char*, const char*> cases[] = {
        {"another class", R"({"$type": "SettingsTests.OtherSettings", "vibrationOn": false})"},
        {"no class named", R"({"vibrationOn": false})"},
        {"not an object", R"([false])"},
    };
    for (const auto& [what, text] : cases) {
        // Both resets are needed in each round: a kept instance would hide the new text, and old
        // log entries would spoil the count of one.
        HapticSettings::ResetInstance();
        logs.Clear();
        WriteResource("HapticSettings", text);
        EXPECT_TRUE(HapticSettings::instance().vibrationOn) << what;
        EXPECT_EQ(logs.Count(Engine::LogType::Warning), 1) << what;
    }
    // The resource of the other class is still good for that class.
    WriteResource("OtherSettings", R"({"$type": "SettingsTests.OtherSettings", "vibrationOn": false})");
    EXPECT_FALSE(OtherSettings::instance().vibrationOn);
}

TEST_F(SettingsScriptableTest, UnreadableResourceGivesTheDefaultsWithNothingHalfApplied)
{
    // Far deeper than the limit of 64 levels. A parser that recursed once per bracket without a
    // limit could run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // In the first and last texts the label comes before the part that fails, so a loader that
    // wrote fields as it read them would leave "changed" behind.
    const std::pair<const char*, std::string> cases[] = {
        {"wrong value", R"({"$type": "SettingsTests.HapticSettings", "label": "changed", "intensity": "fast"})"},
        {"broken JSON", R"({"$type": "SettingsTests.HapticSettings", "label": )"},
        {"nested 100,000 deep",
         R"({"$type": "SettingsTests.HapticSettings", "label": "changed", "extra": )" + deep + R"(, "intensity": 2})"},
    };
    for (const auto& [what, text] : cases) {
        HapticSettings::ResetInstance();
        logs.Clear();
        WriteResource("HapticSettings", text);
        EXPECT_EQ(HapticSettings::instance().label, "default") << what;
        EXPECT_FLOAT_EQ(HapticSettings::instance().intensity, 0.5f) << what;
        // One error although instance() was called twice: the defaults are kept after the failed
        // load, and the second call does not read the resource again.
        EXPECT_EQ(logs.Count(Engine::LogType::Error), 1) << what;
    }
    // The log is cleared at the start of each round, so this sees only the entries of the last
    // case.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "nested deeper than 64 levels"), 1);
}

TEST_F(SettingsScriptableTest, ClassThatRefusesItsDefaultsNeedsItsResource)
{
    // The loader can answer null for a missing resource, but instance() returns a reference and
    // has to throw.
    EXPECT_EQ(StrictSettings::LoadFromResources(), nullptr);
    EXPECT_THROW(StrictSettings::instance(), std::logic_error);

    // Looked up again on the next access, so a resource that appears later is found.
    WriteResource("StrictSettings", R"({"$type": "SettingsTests.StrictSettings", "value": 5})");
    EXPECT_EQ(StrictSettings::instance().value, 5);
}

TEST_F(SettingsScriptableTest, ToolkitSettingsDefaults)
{
    EXPECT_FLOAT_EQ(HalvornTools::HLVSettings::instance().simulatedInternetDelay, 0.5f);
    EXPECT_EQ(HalvornTools::HLVSettings::instance().appleAppId, "");
    const auto& local = HalvornTools::HLVLocalSettings::instance();
    EXPECT_TRUE(local.updatesShown && local.updatesShowOnlyNotCompleted && local.updatesShowOnlyRelevant && local.wizardShown);
    EXPECT_FALSE(local.showAllModules || local.alphabetOrder || local.HLVEditable);
    EXPECT_TRUE(local.wizardAnswers.empty());
    EXPECT_TRUE(HalvornTools::DefinesSettings::instance().defines.empty());
    // Transparency clipping has a non-zero default, unlike the empty lists and strings above.
    EXPECT_EQ(HalvornTools::UpdateArtResourcesSettings::instance().clipAlphaThreshold, 10);
}

TEST_F(SettingsScriptableTest, ToolkitSettingsReadEveryStoredField)
{
    WriteResource("HLVSettings", R"({"$type": "HalvornTools.HLVSettings", "simulatedInternetDelay": 1.25,
        "appleAppId": "id123"})");
    WriteResource("HLVLocalSettings", R"({"$type": "HalvornTools.HLVLocalSettings", "showAllModules": true,
        "shownParentModuleDefine": "ADS", "updatesShown": false, "wizardQuestionInd": 4,
        "wizardAnswers": [true, false, true]})");
    EXPECT_FLOAT_EQ(HalvornTools::HLVSettings::instance().simulatedInternetDelay, 1.25f);
    EXPECT_EQ(HalvornTools::HLVSettings::instance().appleAppId, "id123");
    const auto& local = HalvornTools::HLVLocalSettings::instance();
    EXPECT_TRUE(local.showAllModules);
    EXPECT_EQ(local.shownParentModuleDefine, "ADS");
    EXPECT_FALSE(local.updatesShown);
    // Not named in the resource, so it keeps its default of true next to the fields that were
    // loaded.
    EXPECT_TRUE(local.wizardShown);
    EXPECT_EQ(local.wizardQuestionInd, 4);
    EXPECT_EQ(local.wizardAnswers, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(logs.entries().size(), 0u);
}

TEST_F(SettingsScriptableTest, DefinesExistOnlyWithExactLetterCase)
{
    WriteResource("DefinesSettings", R"({"$type": "HalvornTools.DefinesSettings", "defines": ["HAPTIC", "ADS"]})");
    EXPECT_TRUE(HalvornTools::DefinesSettings::Exists("HAPTIC"));
    EXPECT_TRUE(HalvornTools::DefinesSettings::Exists("ADS"));
    EXPECT_FALSE(HalvornTools::DefinesSettings::Exists("haptic"));
    // The whole name has to match; a define that merely begins with a known one does not count.
    EXPECT_FALSE(HalvornTools::DefinesSettings::Exists("HAPTICS"));
    EXPECT_FALSE(HalvornTools::DefinesSettings::Exists(""));
}

TEST_F(SettingsScriptableTest, ArtImportIsSetUpOnlyWhenBothFoldersAreReal)
{
    struct Case {
        const char* inAssets;
        const char* external;
        bool done;
    };
    // A folder still holding D:\folder\folder counts as not chosen, and so does an empty folder in
    // assets. One such folder is enough for the answer false, so only the last row passes.
    const Case cases[] = {
        {"D:\\folder\\folder", "D:\\folder\\folder", false},
        {"Art/In", "D:\\folder\\folder", false},
        {"D:\\folder\\folder", "/art/out", false},
        {"", "/art/out", false},
        {"Art/In", "/art/out", true},
    };
    HalvornTools::UpdateArtResourcesSettings settings;
    EXPECT_FALSE(settings.setupDone());
    for (const auto& c : cases) {
        settings.folder_in_assets = c.inAssets;
        settings.folder_external = c.external;
        EXPECT_EQ(settings.setupDone(), c.done) << c.inAssets << " | " << c.external;
    }
}

} // namespace SettingsTests
