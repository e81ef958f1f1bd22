// The entity world against a plain std::vector of structs on the same work: create 1M
// entities with one record, walk 1M entities with two records (read one, update the other),
// destroy them one by one. Read the results as ratios of the paired benchmarks. The walk is
// measured twice: through snapshot queries with copies (EcsIterateTwo) and in place
// (EcsForEachTwo, against VectorIterateTwoN at the same sizes).

#include "platform/ecs/World.h"
#include "platform/reflect/Registry.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

// Both sides of each pair use the same count, which keeps their ratios meaningful. It stays below
// 2^24 (16,777,216), so float(i) is exact for every index stored in Position::x.
constexpr int kCount = 1'000'000;

struct Position {
    float x, y, z;
};
struct Velocity {
    float x, y, z;
};

const Reflect::Registry& Types()
{
    // The initializer runs once, on the first call, and later calls return the same object. It is
    // allocated and never deleted, so the reference stays valid until the process ends, and
    // registration cost falls on the first caller alone.
    static Reflect::Registry* registry = [] {
        auto* r = new Reflect::Registry("Bench");
        r->Record<Position>("Bench.Position", Reflect::Kind::ComponentRecord)
            .Field("x", &Position::x)
            .Field("y", &Position::y)
            .Field("z", &Position::z);
        r->Record<Velocity>("Bench.Velocity", Reflect::Kind::ComponentRecord)
            .Field("x", &Velocity::x)
            .Field("y", &Velocity::y)
            .Field("z", &Velocity::z);
        return r;
    }();
    return *registry;
}

// What the baseline keeps per entity.
struct Mover {
    // Both records sit side by side, six floats or 24 bytes per mover with four-byte floats, so
    // the baseline walk is one linear pass with no lookup by entity.
    Position position;
    Velocity velocity;
};

void EcsCreate(benchmark::State& state)
{
    for (auto _ : state) {
        // World construction here and teardown below run with the timer paused, leaving only
        // entity creation and the record add in the measurement.
        state.PauseTiming();
        auto world = std::make_unique<Ecs::World>(Types());
        state.ResumeTiming();
        for (int i = 0; i < kCount; ++i) world->AddComponentData(world->CreateEntity(), Position{float(i), 0, 0});
        benchmark::DoNotOptimize(world->EntityCount());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

// No reserve call precedes the loop, so the time includes the vector's repeated growth and the
// moves of its elements into larger storage.
void VectorCreate(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Position> items;
        for (int i = 0; i < kCount; ++i) items.push_back(Position{float(i), 0, 0});
        benchmark::DoNotOptimize(items.data());
        state.PauseTiming();
        items = {};
        state.ResumeTiming();
    }
}

void EcsIterateTwo(benchmark::State& state)
{
    // The world is filled once, before the timed loop. Positions therefore keep accumulating from
    // one iteration to the next, while the amount of work per pass stays the same.
    Ecs::World world(Types());
    for (int i = 0; i < kCount; ++i) {
        Ecs::Entity e = world.CreateEntity();
        world.AddComponentData(e, Position{float(i), 0, 0});
        world.AddComponentData(e, Velocity{1, 2, 3});
    }
    for (auto _ : state) {
        for (Ecs::Entity e : world.Query<Position, Velocity>()) {
            Position p = world.GetComponentData<Position>(e);
            const Velocity v = world.GetComponentData<Velocity>(e);
            p.x += v.x * 0.016f;
            p.y += v.y * 0.016f;
            p.z += v.z * 0.016f;
            // p is a local copy, so without this write-back the step would be lost. For entity 0
            // the first pass stores about (0.016, 0.032, 0.048).
            world.SetComponentData(e, p);
        }
        benchmark::ClobberMemory();
    }
}

// The in-place walk the framework uses per frame, over n entities (the benchmark's argument).
void EcsForEachTwo(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    Ecs::World world(Types());
    for (int i = 0; i < n; ++i) {
        Ecs::Entity e = world.CreateEntity();
        world.AddComponentData(e, Position{float(i), 0, 0});
        world.AddComponentData(e, Velocity{1, 2, 3});
    }
    for (auto _ : state) {
        // Position is taken by non-const reference, so the additions land in the record itself and
        // need no SetComponentData. Velocity is const because it is only read.
        world.ForEach<Position, Velocity>([](Ecs::Entity, Position& p, const Velocity& v) {
            p.x += v.x * 0.016f;
            p.y += v.y * 0.016f;
            p.z += v.z * 0.016f;
        });
        benchmark::ClobberMemory();
    }
}

// The baseline walk over n movers.
void WalkMovers(benchmark::State& state, int n)
{
    std::vector<Mover> items;
    for (int i = 0; i < n; ++i) items.push_back(Mover{{float(i), 0, 0}, {1, 2, 3}});
    for (auto _ : state) {
        for (Mover& m : items) {
            m.position.x += m.velocity.x * 0.016f;
            m.position.y += m.velocity.y * 0.016f;
            m.position.z += m.velocity.z * 0.016f;
        }
        // Exposing the pointer lets the clobber below treat the elements as observable, which
        // forces the stores of each pass to really happen.
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
}

void VectorIterateTwoN(benchmark::State& state) { WalkMovers(state, static_cast<int>(state.range(0))); }

// Fixed at kCount to pair with EcsIterateTwo, which takes no argument.
void VectorIterateTwo(benchmark::State& state) { WalkMovers(state, kCount); }

// One by one, first made first: the world's handles against swap-and-pop on the vector.
void EcsDestroy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Ecs::World>(Types());
        // Handles are kept in creation order while the timer is paused, so the timed loop does
        // nothing but walk them and destroy.
        std::vector<Ecs::Entity> made;
        made.reserve(kCount);
        for (int i = 0; i < kCount; ++i) {
            made.push_back(world->CreateEntity());
            world->AddComponentData(made.back(), Position{float(i), 0, 0});
        }
        state.ResumeTiming();
        for (Ecs::Entity e : made) world->DestroyEntity(e);
        benchmark::DoNotOptimize(world->EntityCount());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

// Unlike EcsDestroy, this passes the whole list to the world in a single call. Collecting the
// handles is left out of the timing.
void EcsDestroyList(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<Ecs::World>(Types());
        for (int i = 0; i < kCount; ++i) world->AddComponentData(world->CreateEntity(), Position{float(i), 0, 0});
        std::vector<Ecs::Entity> all = world->GetAllEntities();
        state.ResumeTiming();
        world->DestroyEntities(all);
        benchmark::DoNotOptimize(world->EntityCount());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}

void VectorDestroy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Position> items;
        for (int i = 0; i < kCount; ++i) items.push_back(Position{float(i), 0, 0});
        state.ResumeTiming();
        while (!items.empty()) {
            // The last element overwrites the first and is then popped, so nothing shifts: [0,1,2]
            // becomes [2,1], then [1], then empty. With one element left this is a harmless
            // self-assignment.
            items.front() = items.back();
            items.pop_back();
        }
        benchmark::DoNotOptimize(items.data());
    }
}

} // namespace

BENCHMARK(EcsCreate)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorCreate)->Unit(benchmark::kMillisecond);
BENCHMARK(EcsIterateTwo)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorIterateTwo)->Unit(benchmark::kMillisecond);
// This pair shares its sizes and reports microseconds, so divide by 1000 before comparing with the
// millisecond rows.
BENCHMARK(EcsForEachTwo)->Arg(100000)->Arg(kCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(VectorIterateTwoN)->Arg(100000)->Arg(kCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(EcsDestroy)->Unit(benchmark::kMillisecond);
BENCHMARK(EcsDestroyList)->Unit(benchmark::kMillisecond);
BENCHMARK(VectorDestroy)->Unit(benchmark::kMillisecond);
