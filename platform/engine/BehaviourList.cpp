#include "platform/engine/BehaviourList.h"

#include "platform/engine/Behaviour.h"

#include <algorithm>

namespace Engine {

void BehaviourList::Add(Behaviour* behaviour)
{
    behaviour->sequence_ = nextSequence_++;
    behaviour->listIndex_ = -1;
    pending_.push_back(behaviour);
}

void BehaviourList::Remove(Behaviour* behaviour)
{
    if (behaviour->listIndex_ >= 0) {
        items_[static_cast<std::size_t>(behaviour->listIndex_)] = nullptr;
        behaviour->listIndex_ = -1;
        ++holes_;
        return;
    }
    std::erase(pending_, behaviour);
}

std::size_t BehaviourList::size() const { return items_.size() - holes_ + pending_.size(); }

void BehaviourList::Merge()
{
    if (pending_.empty() && holes_ == 0) return;
    std::erase(items_, nullptr);
    holes_ = 0;
    if (!pending_.empty()) {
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
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->listIndex_ = static_cast<int>(i);
}

} // namespace Engine
