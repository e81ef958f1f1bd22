#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Behaviour;

// Behaviours in run order: by execution order, then by the order they awoke (their sequence,
// set before they are added). Additions wait in a side list and removals leave a hole until
// the next merge, so a phase can walk the list by index while hooks add and destroy
// behaviours. A behaviour may sit in several lists: each list keeps its position in the
// behaviour's own slot, so adding and removing cost the same however long the list is.
class BehaviourList {
public:
    // slot: which of the behaviour's list positions this list uses (below Behaviour::kListSlots).
    explicit BehaviourList(int slot = 0);

    void Add(Behaviour* behaviour);
    // Twice, or for a behaviour never added, does nothing.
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
    int& PlaceOf(Behaviour* behaviour) const;
    void Merge();
    // A list that is seldom walked merges once its holes and waiting additions outgrow it, so
    // it never holds more than twice what it lists.
    void MergeWhenOutgrown();

    int slot_;
    // A behaviour's place: its index in items_, or -(index in pending_) - 2, or -1 when unlisted.
    std::vector<Behaviour*> items_;
    std::vector<Behaviour*> pending_;
    int walking_ = 0;
    std::size_t holes_ = 0;
    std::size_t pendingHoles_ = 0;
};

} // namespace Engine
