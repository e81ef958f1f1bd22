/*
 * Generates the skin catalogue from a small table of box sizes. Default passes each row to Make,
 * which registers the arena's front and back pieces as templates and returns a CarSkin holding
 * their names and a preview builder. The preview is built only when that template is instantiated.
 */
#include "game/meta/Skins/SkinCatalogue.h"

#include "game/arena/Car/CarPieces.h"
#include "game/arena/Drawing/ModelPieces.h"

#include "game/meta/Skins/CarSkinPreview.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/MeshRenderer.h"

#include <memory>

namespace Roadix {

using Engine::Vector3;

namespace {

// Sizes are width, height and length in preview units; trim is the cabin's fixed colour.
struct Shape {
    const char* name;
    const char* analyticsId;
    int unlockLevel;
    Vector3 body;
    Vector3 cabin;
    Engine::Color trim;
};

// Template names are derived from the shape's name, so each name in the table must be unique.
CarSkin Make(const Shape& shape)
{
    CarSkin skin;
    skin.skinName = shape.name;
    skin.analyticsId = shape.analyticsId;
    skin.unlockLevel = shape.unlockLevel;
    skin.newVersion = true;
    skin.skinTexturesCount = 1;
    // The arena's pieces: the preview's proportions at the size of a car on the map.
    constexpr float kArenaScale = 2.6f;
    CarPieces::Shape pieces;
    // Classic's 1.0 x 0.5 x 2.0 body becomes 2.6 x 1.3 x 5.2 on the map.
    pieces.body = shape.body * kArenaScale;
    pieces.cabin = shape.cabin * kArenaScale;
    // The tail keeps the body's width and 80% of its height, but its length is a fixed 1.6: 2.6 x
    // 1.04 x 1.6 for Classic.
    pieces.tail = Vector3(shape.body.x * kArenaScale, shape.body.y * kArenaScale * 0.8f, 1.6f);
    skin.front = std::string(shape.name) + " front";
    skin.back = std::string(shape.name) + " back";
    Engine::Templates::Register(skin.front, CarPieces::FrontBuilder(pieces));
    Engine::Templates::Register(skin.back, CarPieces::BackBuilder(pieces));
    // The shape is captured by value because the builder runs after Make has returned.
    skin.preview = Engine::Template(std::string(shape.name) + " preview", [shape](Engine::GameObject& root) {
        auto* preview = root.AddComponent<CarSkinPreview>();
        preview->rotateSpeed = 1.0f;
        auto body = ModelPieces::Flat("Body", Engine::Color::white);
        // The list shares the material with the body box, so SetNewColor repaints the body while
        // the cabin keeps its trim.
        preview->colorMaterials.push_back(body);
        ModelPieces::Box(root, "Body", body, Vector3(0, shape.body.y * 0.5f, 0), shape.body);
        // The cabin stands on the body's roof, slightly towards negative z: for Classic at y 0.5 +
        // 0.2 = 0.7 and z -0.2.
        ModelPieces::Box(root, "Cabin", ModelPieces::Flat("Cabin", shape.trim),
            Vector3(0, shape.body.y + shape.cabin.y * 0.5f, -shape.body.z * 0.1f), shape.cabin);
    });
    return skin;
}

} // namespace

std::vector<CarSkin> SkinCatalogue::Default()
{
    // The row order is the skin index that gets saved, so new skins belong at the end.
    static const Shape shapes[] = {
        {"Classic", "classic", 1, Vector3(1.0f, 0.5f, 2.0f), Vector3(0.8f, 0.4f, 1.0f), Engine::Color(0.2f, 0.2f, 0.25f, 1)},
        {"Racer", "racer", 2, Vector3(1.1f, 0.35f, 2.4f), Vector3(0.6f, 0.3f, 0.8f), Engine::Color(0.1f, 0.1f, 0.1f, 1)},
        {"Truck", "truck", 4, Vector3(1.2f, 0.7f, 2.6f), Vector3(1.1f, 0.6f, 0.9f), Engine::Color(0.5f, 0.5f, 0.55f, 1)},
        {"Buggy", "buggy", 6, Vector3(1.0f, 0.4f, 1.6f), Vector3(0.9f, 0.5f, 0.7f), Engine::Color(0.9f, 0.9f, 0.9f, 1)},
    };
    std::vector<CarSkin> skins;
    for (const Shape& shape : shapes) skins.push_back(Make(shape));
    return skins;
}

} // namespace Roadix
