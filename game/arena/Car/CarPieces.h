#pragma once

#include "platform/engine/Template.h"
#include "platform/engine/math/Vector3.h"

namespace Roadix {

// Generated head and tail pieces of a car: a box body with a cabin on the head (its model,
// recoloured at spawn), a mark on the minimap layer, and a lower box for the tail. Skins give
// their own proportions; the default pieces serve a car without a skin of its own.
class CarPieces {
public:
    static constexpr const char* kDefaultFront = "CarFront";
    static constexpr const char* kDefaultBack = "CarBack";
    // The minimap camera alone sees this layer.
    static constexpr int kMinimapLayer = 8;

    struct Shape {
        Engine::Vector3 body{2.6f, 1.1f, 3.2f};
        Engine::Vector3 cabin{2.0f, 0.8f, 1.5f};
        Engine::Vector3 tail{2.6f, 0.9f, 1.6f};
    };

    static Engine::Template::Builder FrontBuilder(const Shape& shape);
    static Engine::Template::Builder BackBuilder(const Shape& shape);
    // Registers the default pieces under kDefaultFront and kDefaultBack (once).
    static void RegisterDefaults();
};

} // namespace Roadix
