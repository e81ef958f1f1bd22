#pragma once

namespace Roadix {

class ArenaScene;
class CarRoot;

// Places the meta game in the arena's scene: the skin catalogue with its previews, the
// analytics catalogue, the screens (unless the arena shows its own start hint), their
// installer in the scene's one container, and the game root, which loads or builds the world
// once the scene is injected.
class MetaScene {
public:
    static CarRoot* Create(ArenaScene& arena);
};

} // namespace Roadix
