/*
 * Keeps behaviours sorted in items_ while additions wait unsorted in pending_ and removals blank
 * their entry. Merge drops the blanks, sorts the waiting ones in and renumbers, and runs only when
 * no walk is under way, because a walk reads items_ by index.
 */
#include "platform/engine/BehaviourList.h"

#include "platform/engine/Behaviour.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {
constexpr std::size_t kMergeSlack = 64;

// Maps index 0 to -2 and index 3 to -5, which leaves -1 free for unlisted; PendingIndex undoes it,
// 5 - 2 = 3.
int PendingPlace(std::size_t index) { return -static_cast<int>(index) - 2; }
std::size_t PendingIndex(int place) { return static_cast<std::size_t>(-place - 2); }
} // namespace

BehaviourList::BehaviourList(int slot) : slot_(slot)
{
    if (slot < 0 || slot >= Behaviour::kListSlots) throw std::out_of_range("BehaviourList: no such list slot");
}

int& BehaviourList::PlaceOf(Behaviour* behaviour) const { return behaviour->listIndex_[slot_]; }

void BehaviourList::Add(Behaviour* behaviour)
{
    if (PlaceOf(behaviour) != -1) return;
    PlaceOf(behaviour) = PendingPlace(pending_.size());
    pending_.push_back(behaviour);
    MergeWhenOutgrown();
}

void BehaviourList::Remove(Behaviour* behaviour)
{
    int& place = PlaceOf(behaviour);
    if (place >= 0) {
        items_[static_cast<std::size_t>(place)] = nullptr;
        ++holes_;
    } else if (place != -1) {
        pending_[PendingIndex(place)] = nullptr;
        ++pendingHoles_;
    } else {
        return;
    }
    place = -1;
    MergeWhenOutgrown();
}

std::size_t BehaviourList::size() const { return items_.size() - holes_ + pending_.size() - pendingHoles_; }

void BehaviourList::MergeWhenOutgrown()
{
    // With 10 entries in items_, the merge comes once holes and waiting entries together reach 75.
    if (walking_ == 0 && holes_ + pending_.size() > items_.size() + kMergeSlack) Merge();
}

void BehaviourList::Merge()
{
    if (pending_.empty() && holes_ == 0) return;
    std::erase(items_, nullptr);
    holes_ = 0;
    if (!pending_.empty()) {
        // Blanks must go before the sort, whose comparison dereferences both pointers.
        std::erase(pending_, nullptr);
        pendingHoles_ = 0;
        auto before = [](const Behaviour* a, const Behaviour* b) {
            return a->order_ != b->order_ ? a->order_ < b->order_ : a->sequence_ < b->sequence_;
        };
        std::sort(pending_.begin(), pending_.end(), before);
        std::vector<Behaviour*> merged;
        merged.reserve(items_.size() + pending_.size());
        std::merge(items_.begin(), items_.end(), pending_.begin(), pending_.end(), std::back_inserter(merged), before);
        items_ = std::move(merged);
        pending_.clear();
    }
    // Erasing and merging shift entries, so every place is rewritten, including those that still
    // held a pending code.
    for (std::size_t i = 0; i < items_.size(); ++i) PlaceOf(items_[i]) = static_cast<int>(i);
}

} // namespace Engine
