#pragma once

namespace HalvornTools::ECSGame {

// A controller that wants one notice once the scene the game root lives in has loaded.
class IOnSceneLoaded {
public:
    virtual ~IOnSceneLoaded() = default;
    virtual void OnSceneLoaded() = 0;
};

} // namespace HalvornTools::ECSGame
