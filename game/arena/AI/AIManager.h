#pragma once

#include "platform/di/Lifecycle.h"

#include <vector>

namespace Roadix {

class AIAgent;

// Ticks every live computer driver once per frame, before the collision engine, so that the
// drivers decide on what the previous collision tick sensed.
class AIManager : public Di::ITickable {
public:
    static constexpr int kExecutionOrder = -20;

    void RegisterAgent(AIAgent* agent);
    void UnegisterAgent(AIAgent* agent);
    void Tick() override;

    // In registration order, so a run from one seed is repeated exactly.
    const std::vector<AIAgent*>& Agents() const { return agents; }

private:
    std::vector<AIAgent*> agents;
};

} // namespace Roadix
