/*
 * Exercises the description of a save's layout by itself, with no world involved: its base64 text,
 * its printed listing, lookups by full name, comparison, and the short names derived from full
 * ones. A WorldMetaData holds a version and four lists, for components, serialized structs,
 * buffers and enums. Some tests build small layouts by hand to reach one rule, others take the
 * layout of the Rich sample. Comparison looks at content and version but not at order, so a test
 * that cares about order has to compare the lists themselves.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveSamples.h"
#include "support/LogCapture.h"

#include "platform/reflect/Errors.h"

#include <gtest/gtest.h>

using namespace HalvornTools::ECSGame::DataMigration;

TEST(WorldMetaDataForms, TextFormOfTheLayout)
{
    WorldMetaData empty;
    empty.version = 1;
    EXPECT_EQ(empty.EncodeToString(), "AQAAAAEAAAAAAAAAAAAAAAAAAAAAAAAA");
    auto decoded = WorldMetaData::DecodeFromString(std::string("AQAAAAEAAAAAAAAAAAAAAAAAAAAAAAAA"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->version, 1);
    EXPECT_TRUE(decoded->components.empty() && decoded->serializedStructs.empty() && decoded->buffers.empty() &&
                decoded->enums.empty());

    // Missing or empty text gives an empty optional, while text that is present but malformed
    // throws, so callers can tell the absence of a layout from a damaged one.
    EXPECT_FALSE(WorldMetaData::DecodeFromString(std::string()));
    EXPECT_FALSE(WorldMetaData::DecodeFromString(std::nullopt));
    EXPECT_THROW(WorldMetaData::DecodeFromString(std::string("not base64!")), Reflect::FormatError);
    // Valid base64 whose data stops too early, so the failure comes from reading the layout and
    // not from decoding the text.
    EXPECT_THROW(WorldMetaData::DecodeFromString(std::string("AQAAAAEAAAA=")), Reflect::EndOfStreamError);

    const WorldMetaData rich = Tests::SaveSamples::Rich().meta;
    decoded = WorldMetaData::DecodeFromString(rich.EncodeToString());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, rich);
    // The comparison of whole layouts ignores order, so the field lists are compared directly as
    // well.
    EXPECT_EQ(decoded->components[0].fields, rich.components[0].fields);

    // A pair that does not verify reads as version -1 and goes on.
    WorldMetaData other = rich;
    other.version = -1;
    auto unverified = WorldMetaData::DecodeFromString(std::string("AwAAAAQAAAAAAAAAAAAAAAAAAAAAAAAA"));
    // The result is present even though the version did not verify; a caller has to look for -1 to
    // notice it.
    ASSERT_TRUE(unverified);
    EXPECT_EQ(unverified->version, -1);
}

TEST(WorldMetaDataForms, Prints)
{
    WorldMetaData meta;
    meta.version = 3;
    // A field is written as its type first and its name second, the same order in which it is
    // printed.
    meta.components.push_back({"Ns.A", {{"System.Int32", "x"}, {"Ns.E", "e"}}});
    meta.components.push_back({"Ns.B", {}});
    meta.enums.push_back({"Ns.E", {"One", "Two"}});
    EXPECT_EQ(meta.components[0].ToString(), "Ns.A (fields:System.Int32 x, Ns.E e)");
    EXPECT_EQ(meta.components[1].ToString(), "Ns.B (fields:NoItems)");
    EXPECT_EQ(meta.enums[0].ToString(), "Ns.E (values:One, Two)");
    EXPECT_EQ(EnumMetaData("Ns.F", {}).PrintValues(), "NoItems");
    // A list without entries still prints its heading with a count of 0, followed by a blank line
    // that filled lists do not have.
    EXPECT_EQ(meta.ToString(), "metadata:\n"
                               "version 3\n"
                               "\t2 components\n"
                               "\t\tNs.A (fields:System.Int32 x, Ns.E e)\n"
                               "\t\tNs.B (fields:NoItems)\n"
                               "\t0 serializedStructs\n"
                               "\n"
                               "\t0 buffers\n"
                               "\n"
                               "\t1 enums\n"
                               "\t\tNs.E (values:One, Two)\n");
    // The plus sign that separates a nested type from its outer type becomes a dot.
    EXPECT_EQ(WorldMetaData::ToWriteableFullName("DazARA.ChestController+Chest"), "DazARA.ChestController.Chest");
}

TEST(WorldMetaDataForms, LookupsAndFieldTypes)
{
    const WorldMetaData meta = Tests::SaveSamples::Rich().meta;
    EXPECT_TRUE(meta.IsComponent("DazARA.CarStats"));
    EXPECT_TRUE(meta.IsBuffer("DazARA.SkinTuning"));
    EXPECT_TRUE(meta.IsSerializedStruct("HalvornTools.ECSGame.DurableProcess"));
    EXPECT_TRUE(meta.IsEnum("HalvornTools.ECSGame.Player.Money.CurrencyType"));
    EXPECT_FALSE(meta.IsComponent("DazARA.SkinTuning"));
    // The pointer leads into the layout's own buffer list and is not a copy, so it is good for as
    // long as that list is left alone.
    EXPECT_EQ(meta.GetAnyStructMeta("DazARA.SkinTuning"), &meta.buffers[0]);
    EXPECT_EQ(meta.GetAnyStructMeta("Missing"), nullptr);

    Tests::LogCapture log;
    EXPECT_EQ(meta.components[0].GetFieldTypeFullName("ratio", true), "System.Single");
    // The second argument decides whether an unknown field is logged; the result is an empty
    // string either way.
    EXPECT_EQ(meta.components[0].GetFieldTypeFullName("speed", false), "");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(meta.components[0].GetFieldTypeFullName("speed", true), "");
    EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "cant find field speed type, it does not exist in DazARA.CarStats"), 1);
}

TEST(WorldMetaDataForms, EqualityIgnoresOrderButNotContent)
{
    SerializedStructMetaData ab("Ns.R", {{"System.Int32", "a"}, {"System.Single", "b"}});
    SerializedStructMetaData ba("Ns.R", {{"System.Single", "b"}, {"System.Int32", "a"}});
    SerializedStructMetaData changedType("Ns.R", {{"System.Int64", "a"}, {"System.Single", "b"}});
    EXPECT_EQ(ab, ba);
    // Equality ignores order, so the hash has to ignore it too, or equal layouts could land in
    // different buckets.
    EXPECT_EQ(ab.GetHashCode(), ba.GetHashCode());
    EXPECT_FALSE(ab == changedType);

    EnumMetaData e1("Ns.E", {"A", "B"}), e2("Ns.E", {"B", "A"}), e3("Ns.F", {"A", "B"});
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(e1.GetHashCode(), e2.GetHashCode());
    EXPECT_FALSE(e1 == e3);

    WorldMetaData v1 = Tests::SaveSamples::Rich().meta;
    v1.version = 1;
    WorldMetaData v2 = v1;
    v2.version = 2;
    EXPECT_FALSE(v1 == v2);
    WorldMetaData shuffled = v1;
    std::reverse(shuffled.components.begin(), shuffled.components.end());
    std::reverse(shuffled.enums.begin(), shuffled.enums.end());
    EXPECT_EQ(v1, shuffled);
    EXPECT_EQ(v1.GetHashCode(), shuffled.GetHashCode());
    shuffled.buffers[0].fields[0].name = "skinIndex";
    EXPECT_FALSE(v1 == shuffled);

    EXPECT_TRUE(WorldMetaData::Equal(nullptr, nullptr));
    EXPECT_FALSE(WorldMetaData::Equal(&v1, nullptr));
    EXPECT_FALSE(WorldMetaData::Equal(nullptr, &v1));
    EXPECT_TRUE(WorldMetaData::Equal(&v1, &v1));
}

TEST(WorldMetaDataForms, EnumComparisons)
{
    EnumMetaData ab("Ns.E", {"A", "B"}), ba("Ns.E", {"B", "A"}), aa("Ns.E", {"A", "A"});
    // With duplicates the check depends on its direction. Both values of {A, A} are found in {A,
    // B}, so ab.SameAs(aa) holds, but B is not found in {A, A}, so the reverse fails.
    EXPECT_TRUE(ab.SameAs(ba));
    EXPECT_TRUE(ab.SameAs(aa));
    EXPECT_FALSE(aa.SameAs(ab));

    // Both lists start with an old entry to show that GetDiffs replaces their contents instead of
    // appending.
    std::vector<std::string> added{"stale"}, removed{"stale"};
    // Going from A, B, C to C, D, A adds D and removes B; C has merely moved and is not reported.
    EnumMetaData::GetDiffs(EnumMetaData("Ns.E", {"A", "B", "C"}), EnumMetaData("Ns.E", {"C", "D", "A"}), added, removed);
    EXPECT_EQ(added, std::vector<std::string>{"D"});
    EXPECT_EQ(removed, std::vector<std::string>{"B"});
}

TEST(WorldMetaDataForms, ShortNames)
{
    WorldMetaData meta;
    meta.components = {{"HalvornTools.ECSGame.Id", {}},
                       {"DazARA.ChestController+Chest", {}},
                       {"HalvornTools.ECSGame.Player.Money.PlayerMoney", {}},
                       {"Other.Wallet.PlayerMoney", {}}};
    meta.enums = {{"HalvornTools.ECSGame.Player.Money.CurrencyType", {}}};
    auto names = meta.CreateShortNames();
    EXPECT_EQ(names.at("HalvornTools.ECSGame.Id"), "Id");
    EXPECT_EQ(names.at("DazARA.ChestController+Chest"), "ChestController_Chest");
    EXPECT_EQ(names.at("System.Int32"), "Int32");
    EXPECT_EQ(names.at("HalvornTools.ECSGame.Player.Money.CurrencyType"), "CurrencyType");
    // Two types end in PlayerMoney, so each takes the preceding part of its name in front: Money
    // and Wallet tell them apart.
    EXPECT_EQ(names.at("HalvornTools.ECSGame.Player.Money.PlayerMoney"), "MoneyPlayerMoney");
    EXPECT_EQ(names.at("Other.Wallet.PlayerMoney"), "WalletPlayerMoney");
    // Five names come from the layout, four components and one enum; the other eight are added
    // without being listed in it, System.Int32 among them.
    EXPECT_EQ(names.size(), 5u + 8u);

    // Names equal once the dots are gone end too, each keeping its whole name.
    WorldMetaData same;
    // The last parts BC and C each occur twice, so the preceding part is joined on, giving ABC,
    // ABC, QBC and RC. The two ABC still clash with no parts left to add, so they fall back to the
    // whole name with underscores for dots.
    same.components = {{"A.BC", {}}, {"AB.C", {}}, {"Q.BC", {}}, {"R.C", {}}};
    names = same.CreateShortNames();
    EXPECT_EQ(names.at("A.BC"), "A_BC");
    EXPECT_EQ(names.at("AB.C"), "AB_C");
    EXPECT_EQ(names.at("Q.BC"), "QBC");
    EXPECT_EQ(names.at("R.C"), "RC");

    // The game's saved types keep their first-pass names.
    const WorldMetaData game = Tests::SaveSamples::Rich().meta;
    names = game.CreateShortNames();
    EXPECT_EQ(names.at("HalvornTools.ECSGame.Player.Money.MoneySoaking+State"), "MoneySoaking_State");
    EXPECT_EQ(names.at("DazARA.SkinTuning"), "SkinTuning");
}
