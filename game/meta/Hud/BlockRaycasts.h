#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Roadix {

// Keeps touches off the game's own interface while a toolkit window (settings, shop,
// consent) is open: its panel, over the game's screens, is up exactly while one is shown.
class BlockRaycasts : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> blockRaycastsPanel;

    void Update() override;

    // A clear panel over everything under parent, down until a window shows.
    static BlockRaycasts* Create(Engine::Transform* parent);
};

} // namespace Roadix
