/*
 * Describes two sets of types that share names but differ in layout, so that data saved with one
 * can be loaded with the other. Each namespace has a Types() function that builds its registry on
 * the first call and returns the same one afterwards. The strings given to the registry, not the
 * C++ types, are what the two sides have in common. The differences cover added, removed, renamed,
 * reordered and resized members as well as renumbered enum values.
 */
#pragma once

// Two builds of one game's saved types, each in a registry of its own: "old" wrote the save,
// "new" loads it. Full names match across the two where a type survived.

#include "platform/reflect/Registry.h"

#include <cstdint>

namespace MigrationOld {

enum class CurrencyType : int { Soft = 0, Hard = 1 };
// The numbers do not carry over: Hard is 2 here and 9 in the new build, and 1 means Medium here
// but Insane there. Values therefore have to be matched by name.
enum class Mode : int { Easy = 0, Medium = 1, Hard = 2 };
struct Record {
    std::int32_t length = 0;
    float time = 0;
    std::int32_t extra = 0;
};
struct Money {
    std::int64_t soft = 0;
    std::int32_t hard = 0;
    CurrencyType currency = CurrencyType::Soft;
};
struct Stats {
    std::int32_t games = 0;
    Record best;
    Mode mode = Mode::Easy;
};
// Both fields are 32-bit integers and the new build swaps them, so copying bytes would exchange
// index and color without any sign of it.
struct Skin {
    std::int32_t index = 0;
    std::int32_t color = 0;
};
// Has no counterpart in the new registry, so saved values of it have nowhere to go.
struct Removed {
    std::int32_t x = 0;
};
struct Progress {
    std::int32_t stage = 0;
    std::int32_t step = 0;
};
struct Counted {
    std::int32_t a = 0;
    std::int32_t b = 0;
};
struct Big {
    std::int64_t value = 0;
    std::int32_t small = 0;
};
struct Tool {
    std::int32_t id = 0;
};

inline Reflect::Registry& Types()
{
    // Built once and never deleted, so references to the registry hold until the program ends.
    static Reflect::Registry* registry = [] {
        auto* r = new Reflect::Registry("Old");
        r->Enum<CurrencyType>("Game.CurrencyType").Value("Soft", CurrencyType::Soft).Value("Hard", CurrencyType::Hard);
        r->Enum<Mode>("Game.Mode").Value("Easy", Mode::Easy).Value("Medium", Mode::Medium).Value("Hard", Mode::Hard);
        r->Record<Record>("Game.Record", Reflect::Kind::SerializableRecord)
            .Field("length", &Record::length)
            .Field("time", &Record::time)
            .Field("extra", &Record::extra);
        r->Record<Money>("Game.Money", Reflect::Kind::ComponentRecord)
            .Field("soft", &Money::soft)
            .Field("hard", &Money::hard)
            .Field("currency", &Money::currency);
        r->Record<Stats>("Game.Stats", Reflect::Kind::ComponentRecord)
            .Field("games", &Stats::games)
            .Field("best", &Stats::best)
            .Field("mode", &Stats::mode);
        r->Record<Removed>("Game.Removed", Reflect::Kind::ComponentRecord).Field("x", &Removed::x);
        r->Record<Progress>("Game.Progress", Reflect::Kind::ComponentRecord)
            .Field("stage", &Progress::stage)
            .Field("step", &Progress::step);
        r->Record<Counted>("Game.Counted", Reflect::Kind::ComponentRecord).Field("a", &Counted::a).Field("b", &Counted::b);
        r->Record<Big>("Game.Big", Reflect::Kind::ComponentRecord).Field("value", &Big::value).Field("small", &Big::small);
        r->Record<Skin>("Game.Skin", Reflect::Kind::BufferElement).Field("index", &Skin::index).Field("color", &Skin::color);
        r->Record<Tool>("Game.Tool", Reflect::Kind::BufferElement).Field("id", &Tool::id);
        return r;
    }();
    return *registry;
}

} // namespace MigrationOld

namespace MigrationNew {

enum class CurrencyType : int { Soft = 0, Hard = 1, Gems = 2 };
// Renumbered, with a value added before the old ones; "Medium" is gone.
enum class Mode : int { Insane = 1, Easy = 5, Hard = 9 };
// Game.Record renamed, its "extra" field dropped.
struct BestRecord {
    float time = 0;
    std::int32_t length = 0;
};
// Fields reordered.
struct Money {
    // With the usual alignment both versions take 16 bytes, but soft moves from offset 0 to 8 and
    // currency from 12 to 0; an equal size does not mean an equal layout.
    CurrencyType currency = CurrencyType::Soft;
    std::int32_t hard = 0;
    std::int64_t soft = 0;
};
struct Stats {
    // Keeps its field name although its type is now called Game.BestRecord, so the field name is
    // the link to the old value.
    BestRecord best;
    std::int32_t games = 0;
    Mode mode = Mode::Easy;
};
struct Skin {
    std::int32_t color = 0;
    std::int32_t index = 0;
};
// "step" renamed to "phase".
struct Progress {
    std::int32_t stage = 0;
    // No old field has this name, so matching by name finds nothing for it.
    std::int32_t phase = 0;
};
struct Counted {
    std::int32_t a = 0;
    std::int32_t b = 0;
    // Absent from old data; a fresh Counted has 0 here.
    std::int32_t c = 0;
};
// "value" narrowed to 32 bits, "small" widened to 64.
struct Big {
    // An old value above 2147483647 does not fit here, while every old small fits its wider field.
    std::int32_t value = 0;
    std::int64_t small = 0;
};
// Types new in this build.
struct Quest {
    std::int32_t id = 0;
};
struct Badge {
    std::int32_t id = 0;
};

inline Reflect::Registry& Types()
{
    static Reflect::Registry* registry = [] {
        auto* r = new Reflect::Registry("New");
        r->Enum<CurrencyType>("Game.CurrencyType")
            .Value("Soft", CurrencyType::Soft)
            .Value("Hard", CurrencyType::Hard)
            .Value("Gems", CurrencyType::Gems);
        // Medium has no entry, so an old Medium finds no value of its name.
        r->Enum<Mode>("Game.Mode").Value("Insane", Mode::Insane).Value("Easy", Mode::Easy).Value("Hard", Mode::Hard);
        r->Record<BestRecord>("Game.BestRecord", Reflect::Kind::SerializableRecord)
            .Field("time", &BestRecord::time)
            .Field("length", &BestRecord::length);
        r->Record<Money>("Game.Money", Reflect::Kind::ComponentRecord)
            .Field("currency", &Money::currency)
            .Field("hard", &Money::hard)
            .Field("soft", &Money::soft);
        r->Record<Stats>("Game.Stats", Reflect::Kind::ComponentRecord)
            .Field("best", &Stats::best)
            .Field("games", &Stats::games)
            .Field("mode", &Stats::mode);
        r->Record<Progress>("Game.Progress", Reflect::Kind::ComponentRecord)
            .Field("stage", &Progress::stage)
            .Field("phase", &Progress::phase);
        r->Record<Counted>("Game.Counted", Reflect::Kind::ComponentRecord)
            .Field("a", &Counted::a)
            .Field("b", &Counted::b)
            .Field("c", &Counted::c);
        r->Record<Big>("Game.Big", Reflect::Kind::ComponentRecord).Field("value", &Big::value).Field("small", &Big::small);
        r->Record<Quest>("Game.Quest", Reflect::Kind::ComponentRecord).Field("id", &Quest::id);
        r->Record<Skin>("Game.Skin", Reflect::Kind::BufferElement).Field("color", &Skin::color).Field("index", &Skin::index);
        r->Record<Badge>("Game.Badge", Reflect::Kind::BufferElement).Field("id", &Badge::id);
        return r;
    }();
    return *registry;
}

} // namespace MigrationNew
