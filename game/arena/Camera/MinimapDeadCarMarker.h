#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Template.h"

namespace Roadix {

// A mark on the minimap where a car died; it removes itself after lifeTime seconds of game time.
class MinimapDeadCarMarker : public Engine::Behaviour {
public:
    static constexpr const char* kTemplateName = "MinimapDeadCarMarker";
    // The container's factory: each Create() instantiates the template (under "MinimapMarkers").
    class Factory : public Di::PlaceholderFactory<MinimapDeadCarMarker> {};
    // Render layer of the minimap's marks of dead cars.
    static constexpr int kLayer = 13;

    float lifeTime = 10.0f;
    float createdTime = 0.0f;
    bool isAlive = false;

    void Start() override;
    void Update() override;

    // A red cross lying flat, drawn on kLayer only.
    static Engine::Template Template();
};

} // namespace Roadix
