// Field get and set through the type descriptions (by name, boxed) against direct member
// access on the same record. Read the results as the ratio of the reflective rows to the
// direct ones; the cached-handle rows show what the name lookup itself costs.

#include "platform/reflect/Registry.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct Money {
    double amount = 0;
    std::int64_t total = 0;
    float multiplier = 2;
    std::int32_t level = 1;
};

const Reflect::Registry& Types()
{
    static Reflect::Registry registry;
    static bool registered = [] {
        registry.Record<Money>("Bench.Money", Reflect::Kind::ComponentRecord)
            .Field("amount", &Money::amount)
            .Field("total", &Money::total)
            .Field("multiplier", &Money::multiplier)
            .Field("level", &Money::level);
        return true;
    }();
    (void)registered;
    return registry;
}

void DirectGetSet(benchmark::State& state)
{
    Money money;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&money);
        std::int32_t level = money.level;
        money.level = level + 1;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DirectGetSet);

void ByNameGetSet(benchmark::State& state)
{
    const Reflect::TypeDescription& type = Types().Get<Money>();
    Money money;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&money);
        const Reflect::FieldDescription* field = type.FindInstanceField("level");
        std::int32_t level = field->Get(&money).As<std::int32_t>();
        field->Set(&money, Reflect::Value(level + 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ByNameGetSet);

void CachedHandleGetSet(benchmark::State& state)
{
    const Reflect::FieldDescription* field = Types().Get<Money>().FindInstanceField("level");
    Money money;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&money);
        std::int32_t level = field->Get(&money).As<std::int32_t>();
        field->Set(&money, Reflect::Value(level + 1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CachedHandleGetSet);

} // namespace
