/*
 * Checks that typed preference values keep a fixed stored form and that unusable stored data reads
 * as the caller's default. The tests write through PrefsUtils and inspect the raw entry through
 * PlayerPrefs, or plant a raw entry and read it back through PrefsUtils, so both directions are
 * pinned separately. The last test covers the InPrefs wrappers, which pair a key with a default.
 * The keys live in the shared PlayerPrefs store, so the order of writes within a test matters.
 */
#include "HalvornTools/Prefs/InPrefs.h"
#include "HalvornTools/Prefs/PrefsUtils.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

namespace PrefsTests {

enum class Consent { NotSet = 0, Accepted = 1, Declined = 2 };

using HalvornTools::PrefsUtils;
using Engine::PlayerPrefs;

class PrefsUtilsTest : public Tests::EngineFixture {
protected:
    PrefsUtilsTest()
    {
        // The constructor runs once per test while the global registry outlives them, so the
        // lookup keeps Consent from being registered twice. Enum values are stored by these
        // registered names, which must therefore match the texts the tests expect.
        auto& registry = Reflect::Registry::Global();
        if (!registry.Find<Consent>())
            registry.Enum<Consent>("PrefsTests.Consent")
                .Value("NotSet", Consent::NotSet)
                .Value("Accepted", Consent::Accepted)
                .Value("Declined", Consent::Declined);
    }
};

TEST_F(PrefsUtilsTest, BoolIsStoredAsOneOrZeroAndOnlyOneReadsTrue)
{
    PrefsUtils::SetBool("VibroOn", true);
    EXPECT_EQ(PlayerPrefs::GetInt("VibroOn"), 1);
    EXPECT_TRUE(PrefsUtils::GetBool("VibroOn"));
    PrefsUtils::SetBool("VibroOn", false);
    EXPECT_EQ(PlayerPrefs::GetInt("VibroOn"), 0);
    EXPECT_FALSE(PrefsUtils::GetBool("VibroOn", true));

    // Reading tests for exactly 1, not for non-zero. The default of true proves that 2 is read as
    // a stored false and does not fall back.
    PlayerPrefs::SetInt("VibroOn", 2);
    EXPECT_FALSE(PrefsUtils::GetBool("VibroOn", true));

    EXPECT_TRUE(PrefsUtils::GetBool("missing", true));
    EXPECT_FALSE(PrefsUtils::GetBool("missing"));
    // Reading with a default must not create the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PrefsUtilsTest, DoubleIsStoredAsBase64OfItsLittleEndianBytes)
{
    // 1.5 is 0x3FF8000000000000, so its little-endian bytes are six zeros, F8 and 3F. The zeros
    // give eight letters A, and the last two bytes give "+D8=" with one padding sign.
    PrefsUtils::SetDouble("d", 1.5);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "AAAAAAAA+D8=");
    EXPECT_EQ(PrefsUtils::GetDouble("d"), 1.5);
    PrefsUtils::SetDouble("d", -1.0);
    EXPECT_EQ(PlayerPrefs::GetString("d"), "AAAAAAAA8L8=");
}

TEST_F(PrefsUtilsTest, DoubleReadsBackBitForBit)
{
    // The list takes values a decimal text could lose: signed zero, infinities, NaN payloads and
    // the smallest denormal. Bits are compared because NaN never equals itself and 0.0 equals
    // -0.0.
    const double values[] = {0.0,
                             -0.0,
                             0.1,
                             -123456.789,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             std::bit_cast<double>(std::uint64_t{0x7ff0000000000123}),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max()};
    for (double value : values) {
        PrefsUtils::SetDouble("d", value);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(PrefsUtils::GetDouble("d")), std::bit_cast<std::uint64_t>(value))
            << PlayerPrefs::GetString("d");
    }
}

TEST_F(PrefsUtilsTest, StoredDoubleThatIsNotEightBytesOfBase64ReadsAsTheDefault)
{
    EXPECT_EQ(PrefsUtils::GetDouble("missing"), -1.0);
    EXPECT_EQ(PrefsUtils::GetDouble("missing", 2.5), 2.5);
    // An absent key is a normal case and logs nothing, unlike the malformed texts below.
    EXPECT_EQ(logs.entries().size(), 0u);

    // In turn: no bytes, invalid characters, three bytes, a cut-off group, ten bytes, and ten
    // bytes again with the padding elsewhere. Each must give the default and exactly one warning,
    // so the log is cleared on every pass.
    const char* texts[] = {"", "not base64!", "AAAA", "AAAAAAAA+D", "AAAAAAAA+D8AAA==", "AAAAAAAAAAA+D8=="};
    for (const char* text : texts) {
        logs.Clear();
        PlayerPrefs::SetString("d", text);
        EXPECT_EQ(PrefsUtils::GetDouble("d", 7.0), 7.0) << text;
        EXPECT_EQ(logs.Count(Engine::LogType::Warning), 1) << text;
    }
    // An entry of another type under the same key also reads as the default.
    PlayerPrefs::SetInt("d", 3);
    EXPECT_EQ(PrefsUtils::GetDouble("d", 7.0), 7.0);
}

TEST_F(PrefsUtilsTest, EnumIsStoredByNameAndReadWithExactLetterCase)
{
    PrefsUtils::SetEnum("GDPRAccepted", Consent::Accepted);
    EXPECT_EQ(PlayerPrefs::GetString("GDPRAccepted"), "Accepted");
    EXPECT_EQ(PrefsUtils::GetEnum<Consent>("GDPRAccepted"), Consent::Accepted);

    // Names written by an older version read back whatever values were added since.
    PlayerPrefs::SetString("GDPRAccepted", "Declined");
    EXPECT_EQ(PrefsUtils::GetEnum("GDPRAccepted", Consent::NotSet), Consent::Declined);

    // Wrong case, an unknown name, a number and an empty text all fall back. "1" is refused
    // although Accepted has that value.
    for (const char* text : {"accepted", "Maybe", "1", ""}) {
        PlayerPrefs::SetString("GDPRAccepted", text);
        EXPECT_EQ(PrefsUtils::GetEnum("GDPRAccepted", Consent::Declined), Consent::Declined) << text;
    }
    EXPECT_EQ(PrefsUtils::GetEnum<Consent>("missing"), Consent::NotSet);
}

TEST_F(PrefsUtilsTest, StoredFormsSurviveARestartOfTheStore)
{
    PrefsUtils::SetBool("b", true);
    PrefsUtils::SetDouble("d", 0.1);
    PrefsUtils::SetEnum("e", Consent::Declined);
    // Saving must come before Reload, so that the values read below come from what was saved.
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_TRUE(PrefsUtils::GetBool("b"));
    EXPECT_EQ(PrefsUtils::GetDouble("d"), 0.1);
    EXPECT_EQ(PrefsUtils::GetEnum<Consent>("e"), Consent::Declined);
}

TEST_F(PrefsUtilsTest, InPrefsReportsTheDefaultUntilSomethingIsStored)
{
    HalvornTools::BoolInPrefs sound("SoundOn", true);
    HalvornTools::IntInPrefs count("level_count", 5);
    HalvornTools::FloatInPrefs volume("volume", 0.75f);
    HalvornTools::StringInPrefs nick("nick", "player");

    EXPECT_TRUE(sound.value());
    EXPECT_EQ(count.value(), 5);
    EXPECT_EQ(volume.value(), 0.75f);
    EXPECT_EQ(nick.value(), "player");
    for (const char* key : {"SoundOn", "level_count", "volume", "nick"}) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    // Read() answers the store's empty value.
    EXPECT_FALSE(sound.Read());
    EXPECT_EQ(count.Read(), 0);
    EXPECT_EQ(nick.Read(), "");

    // A stored value equal to the default is still stored, and survives a new default.
    count.SetValue(5);
    EXPECT_TRUE(PlayerPrefs::HasKey("level_count"));
    // The default is consulted at read time, so changing it would show at once if 5 had not been
    // stored.
    count.defaultValue = 9;
    EXPECT_EQ(count.value(), 5);

    sound.SetValue(false);
    volume.SetValue(0.25f);
    nick.SetValue("");
    // The fallback of -1 tells a stored 0 from an absent key. The conversions below must likewise
    // return the stored false and empty text, not the defaults.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundOn", -1), 0);
    EXPECT_FALSE(static_cast<bool>(sound));
    EXPECT_EQ(static_cast<float>(volume), 0.25f);
    EXPECT_EQ(static_cast<std::string>(nick), "");
}

} // namespace PrefsTests
