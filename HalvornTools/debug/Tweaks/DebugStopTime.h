#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/sdl/KeyCode.h"

namespace HalvornTools::DebugTools {

// A key that toggles the game's pause.
class DebugStopTime : public Engine::Behaviour {
public:
    Engine::KeyCode button = Engine::KeyCode::Space;

    void Update() override;
};

} // namespace HalvornTools::DebugTools
