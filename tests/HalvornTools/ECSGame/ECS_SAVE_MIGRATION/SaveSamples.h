/*
 * Builds the in-memory worlds that the save tests write, read back and compare. One is small
 * enough to check byte by byte, the other is varied enough to reach the format's branches, and a
 * helper turns integer lists into raw file bytes. Each call returns a fresh world, so a test may
 * edit its copy and still call the function again for the unedited expectation.
 */
#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Tests::SaveSamples {

using namespace HalvornTools::ECSGame::DataMigration;

// The format's worked example: one component type Id { long id } and one entity with id 5.
inline UnversionedWorldData WorkedExample()
{
    UnversionedWorldData world;
    world.meta.version = 1;
    world.meta.components.push_back({"HalvornTools.ECSGame.Id", {{"System.Int64", "id"}}});
    UnversionedEntity entity;
    // The value is given as int64_t to agree with the System.Int64 declared in the layout, since
    // stored values are typed and are looked up by exact type.
    entity.components.Set("HalvornTools.ECSGame.Id", FieldMap{{"id", std::int64_t{5}}});
    world.entities.push_back(entity);
    return world;
}

// A world with every form the file knows: all eight primitives, enums, a nested record,
// buffers with several items, an entity without records and one with several components.
inline UnversionedWorldData Rich()
{
    UnversionedWorldData world;
    world.meta.version = 7;
    world.meta.components = {
        {"DazARA.CarStats",
         {{"System.Int32", "games"}, {"System.Int64", "bestLength"}, {"System.Double", "distance"},
          {"System.Single", "ratio"}, {"System.Boolean", "vip"}, {"System.Byte", "lives"}, {"System.Char", "grade"},
          {"System.Decimal", "coins"}}},
        {"HalvornTools.ECSGame.Player.Money.MoneySoaking",
         {{"HalvornTools.ECSGame.Player.Money.MoneySoaking+State", "state"},
          {"HalvornTools.ECSGame.Player.Money.CurrencyType", "currency"},
          {"HalvornTools.ECSGame.DurableProcess", "process"}}},
        {"HalvornTools.ECSGame.Player.IsPlayer", {{"System.Boolean", "ignored"}}},
    };
    world.meta.serializedStructs = {{"HalvornTools.ECSGame.DurableProcess",
                                     {{"System.Single", "elapsed"}, {"System.Single", "duration"}, {"System.Boolean", "paused"}}}};
    world.meta.buffers = {{"DazARA.SkinTuning", {{"System.Int32", "skin"}, {"System.Int32", "level"}}},
                          {"HalvornTools.ECSGame.StringChar", {{"System.Char", "c"}}}};
    // The names carry the nested-type plus sign exactly as the field types above spell them,
    // because a field finds its enum by full name.
    world.meta.enums = {{"HalvornTools.ECSGame.Player.Money.CurrencyType", {"Soft", "Hard"}},
                        {"HalvornTools.ECSGame.Player.Money.MoneySoaking+State", {"Explosion", "FirstAddingDelay", "AddingMoney"}}};

    UnversionedEntity player;
    // IsPlayer is set before CarStats although the metadata lists it last, so a round trip also
    // shows that the writer follows metadata order.
    player.components.Set("HalvornTools.ECSGame.Player.IsPlayer", FieldMap{{"ignored", false}});
    // The values need their full types: -40000000000 does not fit in 32 bits, and U+00E9 takes two
    // bytes in UTF-8.
    player.components.Set("DazARA.CarStats",
                          FieldMap{{"games", std::int32_t{12}},
                                   {"bestLength", std::int64_t{-40000000000}},
                                   {"distance", 1234.5},
                                   {"ratio", 0.25f},
                                   {"vip", true},
                                   {"lives", std::uint8_t{3}},
                                   {"grade", char16_t{0x00E9}},
                                   {"coins", *Reflect::Decimal::Parse("-12.50")}});
    // Enum values are held as text. The currency "7" lies outside the two named values Soft and
    // Hard, so it stands for a number without a name.
    player.components.Set("HalvornTools.ECSGame.Player.Money.MoneySoaking",
                          FieldMap{{"state", "AddingMoney"},
                                   {"currency", "7"},
                                   {"process", FieldMap{{"elapsed", 1.5f}, {"duration", 3.0f}, {"paused", true}}}});
    player.buffers.Set("DazARA.SkinTuning",
                       {FieldMap{{"skin", std::int32_t{0}}, {"level", std::int32_t{2}}},
                        FieldMap{{"skin", std::int32_t{1}}, {"level", std::int32_t{0}}},
                        FieldMap{{"skin", std::int32_t{4}}, {"level", std::int32_t{5}}}});
    player.buffers.Set("HalvornTools.ECSGame.StringChar", {FieldMap{{"c", char16_t{u'\u20AC'}}}});
    world.entities.push_back(player);
    // An entity with no records still has its place in the list and must not be dropped.
    world.entities.emplace_back();
    UnversionedEntity other;
    other.components.Set("HalvornTools.ECSGame.Player.IsPlayer", FieldMap{{"ignored", true}});
    // A buffer that is present but has no items is different from an absent one, and must come
    // back as present.
    other.buffers.Set("DazARA.SkinTuning", {});
    world.entities.push_back(other);
    return world;
}

// Taking int lets callers write 0xFF without a narrowing error in the braces. A value above 255
// would keep its low eight bits.
inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values)
{
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

} // namespace Tests::SaveSamples
