#pragma once

#include "platform/engine/Time.h"

#include <deque>
#include <utility>

namespace HalvornTools {

// A value read back with a time lag of delay seconds of game time.
template <typename T>
class Delayed {
public:
    explicit Delayed(float delay) : delay(delay) {}

    // Records the value at the current frame's game time.
    void SetCurrValue(T value) { values.emplace_back(Engine::Time::time(), std::move(value)); }

    // The oldest value recorded within the last delay seconds, or the newest when all are
    // older; T's default when nothing was recorded. Older entries are dropped here.
    T value()
    {
        if (values.empty()) return T{};
        const float now = Engine::Time::time();
        while (values.size() > 1 && values.front().first < now - delay) values.pop_front();
        return values.front().second;
    }

    float delay;
    std::deque<std::pair<float, T>> values;
};

} // namespace HalvornTools
