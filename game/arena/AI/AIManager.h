#pragma once

#include "platform/di/Lifecycle.h"

#include <memory>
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

    // Expires with the manager, so a driver destroyed after it (the scene's container goes
    // first) leaves it alone.
    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    // Drivers that leave during the tick leave a hole, closed once the tick ends.
    std::vector<AIAgent*> agents;
    bool ticking_ = false;
    std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

} // namespace Roadix
