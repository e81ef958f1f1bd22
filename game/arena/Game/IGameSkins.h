#pragma once

#include "game/arena/Car/CarSkinInfo.h"
#include "platform/engine/math/Color.h"

namespace Roadix {

// The skins, colours and textures the game manager gives the cars it spawns: the player's
// active choice and random ones for the computer cars. The meta game's skin manager answers;
// without it every car drives the default skin.
class IGameSkins {
public:
    virtual ~IGameSkins() = default;
    virtual void Init() = 0;
    virtual CarSkinInfo GetRandomSkinInfo() const = 0;
    virtual Engine::Color GetRandomColor() const = 0;
    virtual CarSkinInfo GetActiveSkinInfo() const = 0;
    virtual Engine::Color GetActiveColor() const = 0;
    virtual int GetActiveTexture() const = 0;
    // Index of the skin shown in the garage, saved as the skin in use at a spawn.
    virtual int ActivePreview() const = 0;
};

} // namespace Roadix
