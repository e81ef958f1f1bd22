/*
 * Checks how system languages map to the game's languages and how the localization settings are
 * loaded, with compile-time checks on the base classes of the views. The settings are one shared
 * instance that the language mapping reads its fallback from, so the fixture resets it around each
 * test. Loading is tested by writing a resource, resetting the instance and asking for it again.
 */
#include "HalvornTools/interface/Localization/LanguageButton.h"
#include "HalvornTools/interface/Localization/LanguageUtils.h"
#include "HalvornTools/interface/Localization/LocalizableView.h"
#include "HalvornTools/interface/Localization/LocalizationSettings.h"
#include "HalvornTools/interface/Localization/SwitchLanguagesView.h"

#include "HalvornTools/CoreFixture.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using namespace HalvornTools;
using Engine::SystemLanguage;

// The views carry data only; the localization refresh reaches them through their common base.
static_assert(std::is_base_of_v<WithLocalizationCallbackInRuntime, LocalizableView>);
static_assert(std::is_base_of_v<WithLocalizationCallbackInRuntime, LanguageButton>);
// Only the engine base is required of this view, not the localization callback.
static_assert(std::is_base_of_v<Engine::Behaviour, SwitchLanguagesView>);

class LocalizationTest : public Tests::CoreFixture {
protected:
    // Drops settings left in the shared instance by earlier code, so that a test starts from a
    // newly made one.
    LocalizationTest() { LocalizationSettings::ResetInstance(); }
    // Runs before the base fixture is torn down, so changed or loaded values do not leak into the
    // next test.
    ~LocalizationTest() override { LocalizationSettings::ResetInstance(); }
};

TEST_F(LocalizationTest, TheSystemLanguageMapsToASupportedOneOrTheDefault)
{
    struct Case {
        SystemLanguage system;
        Language expected;
    };
    const Case supported[] = {
        {SystemLanguage::Ukrainian, Language::UA},          {SystemLanguage::Russian, Language::RU},
        {SystemLanguage::English, Language::EN},            {SystemLanguage::Chinese, Language::CHs},
        {SystemLanguage::ChineseSimplified, Language::CHs}, {SystemLanguage::ChineseTraditional, Language::CHt},
    };
    // Two fallbacks show that the supported languages ignore the setting while the others follow
    // it: German gives EN in the first round and RU in the second. A mapping with EN built in
    // would pass the first round alone.
    for (Language fallback : {Language::EN, Language::RU}) {
        SCOPED_TRACE(static_cast<int>(fallback));
        LocalizationSettings::instance().defaultPlayerLanguage = fallback;
        for (const Case& c : supported) EXPECT_EQ(LanguageUtils::ToLanguage(c.system), c.expected) << ToString(c.system);
        for (SystemLanguage other : {SystemLanguage::German, SystemLanguage::Japanese, SystemLanguage::Unknown})
            EXPECT_EQ(LanguageUtils::ToLanguage(other), fallback) << ToString(other);
    }
}

TEST_F(LocalizationTest, OnlyTheTwoChineseVariantsAreChinese)
{
    for (Language lang : {Language::EN, Language::UA, Language::RU, Language::CHs, Language::CHt})
        EXPECT_EQ(LanguageUtils::IsChinese(lang), lang == Language::CHs || lang == Language::CHt) << static_cast<int>(lang);
}

TEST_F(LocalizationTest, DefaultsHoldWithoutAResourceAndTheResourceFillsTheKeys)
{
    {
        // The block keeps this reference from being used after the reset below, which may leave it
        // dangling.
        const LocalizationSettings& defaults = LocalizationSettings::instance();
        EXPECT_EQ(defaults.defaultPlayerLanguage, Language::EN);
        EXPECT_EQ(defaults.activeLanguages, std::vector<Language>{Language::EN});
        EXPECT_EQ(defaults.exportFormat, LocalizationSettings::ExportFormat::PlainText);
        ASSERT_EQ(defaults.replaceOnImport.size(), 1u);
        EXPECT_EQ(defaults.replaceOnImport[0].replaceWhat, "\xEF\xBC\x9F"); // U+FF1F, the full-width question mark
        EXPECT_EQ(defaults.replaceOnImport[0].replaceToWhat, " ? ");
        EXPECT_TRUE(defaults.keys.empty());
    }

    // Enums are stored as numbers, so reordering the enumerators would change what existing
    // resources mean: here 2 is read as RU and the list 0, 1, 3 as EN, UA, CHs. The export format
    // is 0 while its default is PlainText, which shows that a zero in the resource counts as a
    // value and not as a field left out.
    WriteResource("LocalizationSettings", R"({
        "$type": "HalvornTools.LocalizationSettings",
        "defaultPlayerLanguage": 2,
        "activeLanguages": [0, 1, 3],
        "keys": [{"localizationKey": "PLAY", "paramsCount": 1, "context": "main menu", "status": 1,
                  "translations": [{"language": 1, "localizedText": "Грати {0}"}]}],
        "exportFormat": 0
    })");
    // The instance already exists with its defaults, so the new resource is read only after a
    // reset.
    LocalizationSettings::ResetInstance();
    const LocalizationSettings& loaded = LocalizationSettings::instance();
    EXPECT_EQ(loaded.defaultPlayerLanguage, Language::RU);
    EXPECT_EQ(loaded.activeLanguages, (std::vector<Language>{Language::EN, Language::UA, Language::CHs}));
    EXPECT_EQ(loaded.exportFormat, LocalizationSettings::ExportFormat::ChinaCSV);
    ASSERT_EQ(loaded.keys.size(), 1u);
    const LocalizationKeyData& key = loaded.keys[0];
    EXPECT_EQ(key.localizationKey, "PLAY");
    EXPECT_EQ(key.paramsCount, 1);
    EXPECT_EQ(key.context, "main menu");
    EXPECT_EQ(key.status, LocalizationKeyData::Status::Obsolete);
    ASSERT_EQ(key.translations.size(), 1u);
    EXPECT_EQ(key.translations[0].language, Language::UA);
    EXPECT_EQ(key.translations[0].localizedText, "Грати {0}");
    EXPECT_EQ(loaded.replaceOnImport.size(), 1u) << "fields the resource leaves out keep their defaults";
    // A wrong field can fall back quietly to its default, so the log is checked for load errors as
    // well.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

} // namespace
