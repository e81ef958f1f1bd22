#pragma once

#include "game/arena/Car/CarSkinInfo.h"
#include "platform/engine/Template.h"

#include <string>

namespace Roadix {

// One entry of the skin catalogue; skin index = catalogue index.
struct CarSkin {
    std::string skinName;
    // Player level from which the skin can be owned.
    int unlockLevel = 1;
    // Registered template names of the car's head and tail pieces.
    std::string front;
    std::string back;
    int materialCount = 2;
    // The garage and menu preview; its root carries a CarSkinPreview.
    Engine::Template preview;
    bool newVersion = true;
    // Texture variants a palette entry's textureId chooses among (0 serves the standard colours).
    int skinTexturesCount = 1;
    // The skin's name in analytics events.
    std::string analyticsId;

    // What a car needs of it.
    CarSkinInfo Info() const { return CarSkinInfo{front, back, newVersion, skinTexturesCount}; }
};

} // namespace Roadix
