// The world save against two baselines on the same records: a memcpy of the file's bytes (the
// floor any encoder pays to move them) and cereal's binary archive of the same records as
// plain structs. Worlds of 1k, 10k and 100k entities (each a money record, a tag and a buffer
// of three items) and a game-sized world (one player and 24 skins of 24 colour tunings).
// Capture and rebind (live world <-> saved form), encode and decode (saved form <-> bytes),
// and the atomic file write (fsync and rename) are measured apart. Read the results as ratios.

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversioningConverter.h"
#include "platform/engine/AtomicFile.h"
#include "platform/reflect/Registry.h"

#include <benchmark/benchmark.h>
#include <cereal/archives/binary.hpp>
#include <cereal/types/vector.hpp>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

using namespace HalvornTools::ECSGame::DataMigration;

namespace {

enum class Currency : int { Soft = 0, Hard = 1 };
struct Money {
    std::int64_t soft = 0;
    std::int32_t hard = 0;
    double income = 0;
    float multiplier = 1;
    Currency currency = Currency::Soft;
    template <class A> void serialize(A& a) { a(soft, hard, income, multiplier, currency); }
};
struct IsPlayer {
    bool ignored = false;
    template <class A> void serialize(A& a) { a(ignored); }
};
struct Tuning {
    std::int32_t skin = 0;
    std::int32_t level = 0;
    template <class A> void serialize(A& a) { a(skin, level); }
};
// The cereal side: the same records per entity.
struct PlainEntity {
    Money money;
    IsPlayer tag;
    std::vector<Tuning> tunings;
    template <class A> void serialize(A& a) { a(money, tag, tunings); }
};

const Reflect::Registry& Types()
{
    static Reflect::Registry* registry = [] {
        auto* r = new Reflect::Registry("Bench");
        r->Enum<Currency>("Bench.Currency").Value("Soft", Currency::Soft).Value("Hard", Currency::Hard);
        r->Record<Money>("Bench.Money", Reflect::Kind::ComponentRecord)
            .Field("soft", &Money::soft)
            .Field("hard", &Money::hard)
            .Field("income", &Money::income)
            .Field("multiplier", &Money::multiplier)
            .Field("currency", &Money::currency);
        r->Record<IsPlayer>("Bench.IsPlayer", Reflect::Kind::ComponentRecord).Field("ignored", &IsPlayer::ignored);
        r->Record<Tuning>("Bench.Tuning", Reflect::Kind::BufferElement)
            .Field("skin", &Tuning::skin)
            .Field("level", &Tuning::level);
        return r;
    }();
    return *registry;
}

const WorldMetaDataUtils& Saved()
{
    static const auto saved = WorldMetaDataUtils::Of(Types());
    return *saved;
}

// entities < 0: the game-sized world.
void Fill(Ecs::World& world, std::vector<PlainEntity>& plain, int entities)
{
    const bool game = entities < 0;
    const int count = game ? 25 : entities;
    const int items = game ? 24 : 3;
    for (int i = 0; i < count; ++i) {
        PlainEntity p;
        p.money = {i * 1000LL, i, i * 0.5, 1.5f, i % 2 ? Currency::Hard : Currency::Soft};
        p.tag.ignored = i % 3 == 0;
        for (int k = 0; k < items; ++k) p.tunings.push_back({i, k});
        const Ecs::Entity e = world.CreateEntity();
        world.AddComponentData(e, p.money);
        world.AddComponentData(e, p.tag);
        auto buffer = world.AddBuffer<Tuning>(e);
        for (const Tuning& t : p.tunings) buffer.Add(t);
        plain.push_back(std::move(p));
    }
}

struct Fixture {
    explicit Fixture(int entities) : world(Types())
    {
        Fill(world, plain, entities);
        data = UnversioningConverter::VersionedToUnversioned(world, Saved(), 1);
        bytes = data.ToBytes();
    }
    Ecs::World world;
    std::vector<PlainEntity> plain;
    UnversionedWorldData data;
    std::vector<std::uint8_t> bytes;
};

void Sizes(benchmark::internal::Benchmark* b) { b->Arg(-1)->Arg(1000)->Arg(10000)->Arg(100000); }

void Finish(benchmark::State& state, std::size_t bytes)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_MemcpyFloor(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    // A source of its own, sized to the file: the encoder's buffer keeps room beyond the bytes,
    // and where that buffer happens to lie must not move the floor (copied from it, the
    // game-sized world's 6 KB took some twenty times longer).
    const std::vector<std::uint8_t> source(f.bytes.begin(), f.bytes.end());
    std::vector<std::uint8_t> copy(source.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    Finish(state, f.bytes.size());
}
BENCHMARK(BM_MemcpyFloor)->Apply(Sizes);

void BM_Encode(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(f.data.ToBytes());
    Finish(state, f.bytes.size());
}
BENCHMARK(BM_Encode)->Apply(Sizes);

void BM_Decode(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(UnversionedWorldData::FromBytes(f.bytes));
    Finish(state, f.bytes.size());
}
BENCHMARK(BM_Decode)->Apply(Sizes);

void BM_Capture(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(UnversioningConverter::VersionedToUnversioned(f.world, Saved(), 1));
    Finish(state, f.bytes.size());
}
BENCHMARK(BM_Capture)->Apply(Sizes);

void BM_Rebind(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    Ecs::World target(Types());
    for (auto _ : state) benchmark::DoNotOptimize(UnversioningConverter::UnversionedToVersioned(f.data, target, Saved()));
    Finish(state, f.bytes.size());
}
BENCHMARK(BM_Rebind)->Apply(Sizes);

void BM_CerealEncode(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) {
        std::ostringstream out;
        {
            cereal::BinaryOutputArchive archive(out);
            archive(f.plain);
        }
        size = out.str().size();
        benchmark::DoNotOptimize(size);
    }
    Finish(state, size);
}
BENCHMARK(BM_CerealEncode)->Apply(Sizes);

void BM_CerealDecode(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    std::ostringstream out;
    {
        cereal::BinaryOutputArchive archive(out);
        archive(f.plain);
    }
    const std::string encoded = out.str();
    for (auto _ : state) {
        std::istringstream in(encoded);
        cereal::BinaryInputArchive archive(in);
        std::vector<PlainEntity> read;
        archive(read);
        benchmark::DoNotOptimize(read.data());
    }
    Finish(state, encoded.size());
}
BENCHMARK(BM_CerealDecode)->Apply(Sizes);

// The file write alone: temporary file, fsync, rename, folder fsync.
void BM_AtomicWrite(benchmark::State& state)
{
    Fixture f(static_cast<int>(state.range(0)));
    const auto folder = std::filesystem::temp_directory_path() / "roadix-bench-save";
    std::filesystem::create_directories(folder);
    for (auto _ : state) Engine::WriteFileAtomically(folder / "SaveWorld.dat", f.bytes.data(), f.bytes.size());
    std::filesystem::remove_all(folder);
    Finish(state, f.bytes.size());
}
BENCHMARK(BM_AtomicWrite)->Apply(Sizes);

} // namespace
