#pragma once

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// Describes the entity framework's classes and records (controllers and view controllers,
// the game root, texts in entities) after the toolkit core's; types described already are
// left as they are.
void RegisterECSGameTypes(Reflect::Registry& registry);
// Then the framework's concrete controllers (the process system, ids and the player), which
// every game root creates. A game describes its own controllers between the two calls, so
// that they are discovered in its declaration order, before the framework's.
void RegisterECSGameControllers(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame
