/*
 * Gives tests a plain game root, attached to a new object named "root".
 */
#pragma once

#include "HalvornTools/ECSGame/GameRoot.h"
#include "platform/engine/GameObject.h"

namespace Tests {

class TestRoot : public HalvornTools::ECSGame::GameRoot {
public:
    static TestRoot& Create() { return *Engine::GameObject::Create("root")->AddComponent<TestRoot>(); }
};

} // namespace Tests
