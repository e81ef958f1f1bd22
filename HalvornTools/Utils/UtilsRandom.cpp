#include "HalvornTools/Utils/UtilsRandom.h"

#include <climits>

namespace HalvornTools::Utils {

int Random(int from, int to, Engine::Random& random)
{
    // to + 1 would overflow at the largest int: shift the range down by one instead.
    if (to == INT_MAX) return from > INT_MIN ? random.Range(from - 1, to) + 1 : RandomInt(random);
    return random.Range(from, to + 1);
}

float Random(float from, float to, Engine::Random& random) { return random.Range(from, to); }

float RandomBetween(float v1, float v2, Engine::Random& random)
{
    return v1 < v2 ? random.Range(v1, v2) : random.Range(v2, v1);
}

int RandomInt(Engine::Random& random) { return random.Range(INT_MIN, INT_MAX); }

int64_t RandomLong(Engine::Random& random)
{
    int64_t a = RandomInt(random);
    int64_t b = RandomInt(random);
    return static_cast<int64_t>(static_cast<uint64_t>(a) * (uint64_t{1} << 32) + static_cast<uint64_t>(b));
}

int RandomInd(int count, Engine::Random& random) { return random.Range(0, count); }

bool Chance(float chance, Engine::Random& random) { return random.value() < chance; }

int RandomFromProbabilities(std::span<const float> weights, Engine::Random& random)
{
    double sum = 0;
    for (float w : weights) sum += w;
    float total = static_cast<float>(sum);
    float r = total * random.value();
    for (size_t i = 0; i < weights.size(); ++i) {
        r -= weights[i];
        if (r < 0) return static_cast<int>(i);
    }
    // r never went below zero (a draw of exactly 1, or rounding): the last index, -1 for no
    // weights. The value was drawn all the same, so the shared sequence advances as always.
    return static_cast<int>(weights.size()) - 1;
}

} // namespace HalvornTools::Utils
