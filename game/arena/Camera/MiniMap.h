#pragma once

#include "game/arena/Camera/MinimapDeadCarMarker.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"

#include <functional>

namespace Engine {
class Camera;
class Transform;
}

namespace Roadix {

class ICar;

// The minimap panel: shown and hidden by the screens; it leaves a short-lived mark where a
// car died.
class MiniMap : public Engine::Behaviour, public Di::IInjectable {
public:
    static constexpr const char* kMarkersGroup = "MinimapMarkers";

    // Makes a mark: the container's mark factory when it has one, else the mark's template
    // under the scene group kMarkersGroup.
    std::function<MinimapDeadCarMarker*()> deadCarMarkerFactory;

    void Inject(Di::Container& container) override;
    void Show();
    void Hide();
    // A mark at the car's head in x and z, at the mark's own height.
    MinimapDeadCarMarker* CreateDeadCarMarker(ICar* car);

    MiniMap();

    // The minimap camera: looking straight down on the map's centre, orthographic over the
    // map's half width (the map generator sets it again when it builds the map).
    static Engine::Camera* CreateCamera(float mapHalfWidth = 100.0f);
    // A square panel of the given size in the top-right corner of the HUD showing what the
    // camera sees (through a render target, once a window exists).
    static MiniMap* Create(Engine::Transform* hud, Engine::Camera* minimapCamera, float size = 220.0f);
};

} // namespace Roadix
