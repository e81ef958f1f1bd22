#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/Shared/DurableProcess.h"
#include "HalvornTools/ECSGame/DurableProcessUtils.h"
#include "HalvornTools/ECSGame/OfflineType.h"
#include "platform/ecs/World.h"

#include <vector>

namespace HalvornTools::ECSGame {

// Advances every process record of type TDurableProcess each update and, for those that tick
// offline, across reported offline gaps; OnFinished once per process, in the step in which it
// finishes. Finished processes stay until their owner removes or replaces them.
template <IDurableProcess TDurableProcess>
class AbstractDurableProcessSystem : public Controller, public IOfflineTimeReceiver {
public:
    void ApplyOfflineTime(float seconds, OfflineType type) override
    {
        if (type == OfflineType::FirstLaunch) return;
        // A clock set back between two runs gives a negative gap: it moves nothing back.
        if (!(seconds > 0)) return;
        Update(seconds, true);
    }

    void Update(float deltaTime, bool offline)
    {
        Ecs::World& world = manager();
        std::vector<std::pair<Ecs::Entity, TDurableProcess>> finished;
        // In place; OnFinished runs after the walk, since it may change the world.
        world.template ForEach<TDurableProcess>([&](Ecs::Entity e, TDurableProcess& p) {
            if ((offline && !p.ticksOffline) || p.paused || p.finished()) return;
            DurableProcessUtils::Tick(p, deltaTime);
            if (p.finished()) finished.emplace_back(e, p);
        });
        for (const auto& [e, p] : finished) OnFinished(e, p);
    }

    using Controller::Update;

protected:
    AbstractDurableProcessSystem() = default;

    void OnUpdate() override { Update(deltaTime, false); }
    virtual void OnFinished([[maybe_unused]] Ecs::Entity e, [[maybe_unused]] TDurableProcess p) {}
};

// The process system of DurableProcess records.
class DurableProcessSystem : public AbstractDurableProcessSystem<DurableProcess> {};

} // namespace HalvornTools::ECSGame
