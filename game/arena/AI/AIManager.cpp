#include "game/arena/AI/AIManager.h"

#include "game/arena/AI/AIAgent.h"

#include <algorithm>

namespace Roadix {

void AIManager::RegisterAgent(AIAgent* agent)
{
    if (agent && std::find(agents.begin(), agents.end(), agent) == agents.end()) agents.push_back(agent);
}

void AIManager::UnegisterAgent(AIAgent* agent)
{
    if (!agent) return;
    if (!ticking_) {
        std::erase(agents, agent);
        return;
    }
    if (auto it = std::find(agents.begin(), agents.end(), agent); it != agents.end()) *it = nullptr;
}

void AIManager::Tick()
{
    // A driver's steering never ends a car within the tick, but nothing relies on it: one that
    // leaves meanwhile is skipped, and one that joins is ticked from the next frame on.
    struct Walk {
        AIManager& manager;
        explicit Walk(AIManager& m) : manager(m) { manager.ticking_ = true; }
        ~Walk()
        {
            manager.ticking_ = false;
            std::erase(manager.agents, nullptr);
        }
    } walk(*this);
    const std::size_t count = agents.size();
    for (std::size_t i = 0; i < count; ++i)
        if (AIAgent* agent = agents[i]) agent->Tick();
}

} // namespace Roadix
