#pragma once

#include "HalvornTools/Utils/UtilsCollections.h"
#include "HalvornTools/Utils/UtilsEnums.h"
#include "HalvornTools/Utils/UtilsTraits.h"
#include "platform/engine/math/Random.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <vector>

// Random numbers and picks. Every operation draws from a random source that defaults to the
// engine's shared generator, so tests pass a seeded one of their own.
namespace HalvornTools::Utils {

// from..to, both included.
int Random(int from, int to, Engine::Random& random = Engine::Random::Shared());
// from..to, both ends possible.
float Random(float from, float to, Engine::Random& random = Engine::Random::Shared());
// Between the smaller and the larger of the two.
float RandomBetween(float v1, float v2, Engine::Random& random = Engine::Random::Shared());
// Any int but the largest.
int RandomInt(Engine::Random& random = Engine::Random::Shared());
// Two RandomInt draws a and b combined as a x 2^32 + b (b sign-extended).
int64_t RandomLong(Engine::Random& random = Engine::Random::Shared());
// 0..count-1 (0 when count <= 0).
int RandomInd(int count, Engine::Random& random = Engine::Random::Shared());
bool Chance(float chance, Engine::Random& random = Engine::Random::Shared());
// An index picked with probability proportional to its weight; -1 for no weights.
int RandomFromProbabilities(std::span<const float> weights, Engine::Random& random = Engine::Random::Shared());

template <std::ranges::sized_range L>
int RandomInd(const L& list, Engine::Random& random = Engine::Random::Shared())
{
    return RandomInd(static_cast<int>(std::ranges::size(list)), random);
}

// ifEmpty for an empty list, without a draw.
template <std::ranges::random_access_range L>
Detail::Item<L> RandomElement(const L& list, Detail::Item<L> ifEmpty = Detail::Item<L>{},
                              Engine::Random& random = Engine::Random::Shared())
{
    if (std::ranges::empty(list)) return ifEmpty;
    return std::ranges::begin(list)[RandomInd(list, random)];
}

// A random position among the elements that satisfy condition, reported as the first position
// holding an equal value; -1 when no element satisfies it.
template <std::ranges::random_access_range L, class C>
int RandomIndWhere(const L& list, C condition, Engine::Random& random = Engine::Random::Shared())
{
    std::vector<int> matching;
    int count = static_cast<int>(std::ranges::size(list));
    for (int i = 0; i < count; ++i) {
        if (std::invoke(condition, std::ranges::begin(list)[i])) matching.push_back(i);
    }
    if (matching.empty()) return -1;
    int drawn = matching[RandomInd(matching, random)];
    if constexpr (std::equality_comparable<Detail::Item<L>>) {
        for (int i = 0; i < count; ++i) {
            if (std::ranges::begin(list)[i] == std::ranges::begin(list)[drawn]) return i;
        }
    }
    return drawn;
}

// One uniform draw over the declared values (std::out_of_range for an enumeration without any).
template <Detail::EnumType E>
E RandomEnumElement(Engine::Random& random = Engine::Random::Shared())
{
    const auto& values = Detail::enumValues<E>;
    if (values.empty()) throw std::out_of_range("RandomEnumElement of an enumeration without values");
    return values[RandomInd(static_cast<int>(values.size()), random)];
}

// As RandomEnumElement, but the default value for an enumeration without values.
template <Detail::EnumType E>
E RandomValue(Engine::Random& random = Engine::Random::Shared())
{
    const auto& values = Detail::enumValues<E>;
    int drawn = RandomInd(static_cast<int>(values.size()), random);
    return values.empty() ? E{} : values[drawn];
}

// A new list of the items in random order (n - 1 draws for n items); the input is unchanged.
template <std::ranges::input_range R>
std::vector<Detail::Item<R>> Shuffle(const R& items, Engine::Random& random = Engine::Random::Shared())
{
    std::vector<Detail::Item<R>> list(std::ranges::begin(items), std::ranges::end(items));
    int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) Swap(list, i, random.Range(i, count));
    return list;
}

} // namespace HalvornTools::Utils
