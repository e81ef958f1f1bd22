#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;

// The awake behaviours in run order: by execution order, then by the order they awoke.
// Additions wait in a side list and removals leave a hole until the next merge, so a phase
// can walk the list by index while hooks add and destroy behaviours.
class BehaviourList {
public:
    void Add(Behaviour* behaviour);
    void Remove(Behaviour* behaviour);

    // Runs visit for each listed behaviour; behaviours added meanwhile wait for the next walk.
    template <typename Visit>
    void ForEach(Visit&& visit)
    {
        if (walking_ == 0) Merge();
        ++walking_;
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count; ++i)
            if (Behaviour* behaviour = items_[i]) visit(behaviour);
        --walking_;
    }

    std::size_t size() const;

private:
    void Merge();

    std::vector<Behaviour*> items_;
    std::vector<Behaviour*> pending_;
    std::uint64_t nextSequence_ = 1;
    int walking_ = 0;
    std::size_t holes_ = 0;
};

} // namespace Engine
