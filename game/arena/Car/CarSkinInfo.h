#pragma once

#include <string>

namespace Roadix {

// What a car needs of a skin of the catalogue: the templates of its head and tail pieces
// (registered template names; empty or unknown gives a plain piece) and which kind of skin it
// is. The meta game's skin catalogue fills it; until then the game uses skin 0, DefaultSkin.
struct CarSkinInfo {
    std::string front;
    std::string back;
    bool newVersion = true;
    int skinTexturesCount = 1;

    static CarSkinInfo DefaultSkin() { return CarSkinInfo{}; }
};

} // namespace Roadix
