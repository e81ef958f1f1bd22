#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct Material;
struct Mesh;
class Texture;
} // namespace Engine

namespace Roadix {

// What a car needs of a skin of the catalogue: the templates of its head and tail pieces
// (registered template names; empty or unknown gives a plain piece) and which kind of skin it
// is, and how its body is drawn. The meta game's skin catalogue fills it; until then the game
// uses skin 0, DefaultSkin. Body parts left empty are the generated ones (CarBodyArt).
struct CarSkinInfo {
    std::string front;
    std::string back;
    bool newVersion = true;
    int skinTexturesCount = 1;
    // The body's strip template, by sub-mesh.
    std::vector<std::shared_ptr<const Engine::Mesh>> carBody = {};
    // New-style skins: the paint textures a palette entry's texture id picks among.
    std::vector<std::shared_ptr<const Engine::Texture>> skinTextures = {};
    std::shared_ptr<const Engine::Material> materialBody = nullptr;
    // Old-style skins: the material of sub-mesh 0, the car's colour baked into the draw.
    std::shared_ptr<const Engine::Material> materialBodyCoolored = nullptr;
    int materialCount = 1;

    static CarSkinInfo DefaultSkin() { return CarSkinInfo{}; }
};

} // namespace Roadix
