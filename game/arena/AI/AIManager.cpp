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
    std::erase(agents, agent);
}

void AIManager::Tick()
{
    // A copy: a driver's steering never ends a car within the tick, but nothing relies on it.
    const auto live = agents;
    for (AIAgent* agent : live)
        if (std::find(agents.begin(), agents.end(), agent) != agents.end()) agent->Tick();
}

} // namespace Roadix
