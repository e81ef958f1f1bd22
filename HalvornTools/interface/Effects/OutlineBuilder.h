#pragma once

#include "platform/engine/sdl/Mesh.h"

#include <memory>

namespace Engine {
class GameObject;
}

namespace HalvornTools::Outline {

class Outlinable;

// Builds outline objects for an object's meshes: beside each mesh renderer a child drawing
// the mesh pushed outwards by width along its vertex normals, in the outline material, one
// render queue earlier than the mesh so the mesh covers it and only the rim shows.
class OutlineBuilder {
public:
    static constexpr float kDefaultWidth = 0.03f;

    // Vertices closer than weldDist move as one (so the hard edges of a box do not tear
    // open); each moves width along the normal of its faces, turned away from the mesh's
    // centre.
    static Engine::Mesh BuildOutlineMesh(const Engine::Mesh& mesh, float width, float weldDist);
    // The outline mesh from the cache of OutlinableSettings, built and cached when missing.
    static std::shared_ptr<const Engine::Mesh> CachedOutlineMesh(const Engine::Mesh& mesh, float width,
                                                                 float weldDist);
    // Outline objects for every mesh renderer on outlinable's object and below, listed in
    // its outlinables and left off. Material: the outlinable's, else the settings', else
    // black. Returns how many were made.
    static int Build(Outlinable& outlinable, float width = kDefaultWidth);
};

} // namespace HalvornTools::Outline
