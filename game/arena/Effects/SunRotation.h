#pragma once

#include "game/arena/Settings/Settings.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Roadix {

// Holds the scene light's yaw at GeneralSettings.sunAngle: taken from the light at start,
// then enforced every frame, so editing the balance value turns the light at once.
class SunRotation : public Engine::Behaviour, public Di::IInjectable {
public:
    Engine::Ref<Settings> settings;

    void Inject(Di::Container& container) override;
    void Start() override;
    void Update() override;

private:
    GeneralSettings* General() const;
};

} // namespace Roadix
