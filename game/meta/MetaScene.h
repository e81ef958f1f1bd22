#pragma once

namespace Roadix {

class CarRoot;

// Places the meta game in the current scene: the skin catalogue with its previews, the
// analytics catalogue, their container, and the game root, which loads or builds the world.
class MetaScene {
public:
    static CarRoot* Create();
};

} // namespace Roadix
