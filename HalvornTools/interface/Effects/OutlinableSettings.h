#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HalvornTools::Outline {

// Data for building outlines: the outline material, the vertex weld distance and the outline
// meshes built so far by the hash of what they were built from. Read only when building.
class OutlinableSettings : public SettingsScriptable<OutlinableSettings> {
public:
    struct Outlinable {
        std::int64_t hash = 0;
        // Built in the running program; not part of the resource.
        std::shared_ptr<const Engine::Mesh> mesh;
        float weld = 0.0f;
    };

    std::vector<Outlinable> outlinables;
    // Not part of the resource: made in code.
    std::shared_ptr<Engine::Material> material;
    float weldDist = 0.01f;
    int layerAbovePostEffects = 0;

    std::optional<std::string> SubFolder() const override { return std::string(); }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::Outline
