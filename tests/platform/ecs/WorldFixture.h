/*
 * Gives each test its own registry filled with the test types, and a world built over it.
 */
#pragma once

#include "platform/ecs/World.h"
#include "platform/reflect/Registry.h"
#include "platform/ecs/EcsTestTypes.h"

#include <gtest/gtest.h>

#include <memory>

namespace EcsTest {

class WorldTest : public ::testing::Test {
protected:
    WorldTest()
    {
        RegisterTypes(registry);
        world = std::make_unique<Ecs::World>(registry);
    }

    template <class T> const Reflect::TypeDescription& Type() const { return registry.Get<T>(); }

    // Declared before world, so it is destroyed after the world that was built on it.
    Reflect::Registry registry;
    std::unique_ptr<Ecs::World> world;
};

} // namespace EcsTest
