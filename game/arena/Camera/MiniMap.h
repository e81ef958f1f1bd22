#pragma once

#include "game/arena/Camera/MinimapDeadCarMarker.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"

#include <functional>

namespace Roadix {

class ICar;

// The minimap panel: shown and hidden by the screens; it leaves a short-lived mark where a
// car died.
class MiniMap : public Engine::Behaviour, public Di::IInjectable {
public:
    static constexpr const char* kMarkersGroup = "MinimapMarkers";

    // Makes a mark; by default from the mark's template under the scene group kMarkersGroup.
    std::function<MinimapDeadCarMarker*()> deadCarMarkerFactory;

    void Inject(Di::Container& container) override;
    void Show();
    void Hide();
    // A mark at the car's head in x and z, at the mark's own height.
    MinimapDeadCarMarker* CreateDeadCarMarker(ICar* car);

    MiniMap();
};

} // namespace Roadix
