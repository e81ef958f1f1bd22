#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <span>

namespace Engine {

struct Material;
struct Mesh;
class MaterialPropertyBlock;

// One vertex as a shader hands it to the renderer: world position, texture coordinate and
// colour (the material's colour is not applied on top).
struct ShadedVertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::white;
};

// What a shader gets for one draw call.
struct ShaderDraw {
    const Mesh& mesh;
    const Material& material;
    const MaterialPropertyBlock& properties;
    std::span<const Matrix4x4> matrices; // one per instance
};

// The stand-in of a vertex program: a material that has one lets it place and colour every
// vertex of every instance of a draw, from the instance matrices and the named values of the
// call. The mesh's triangles are drawn as they are over the shaded vertices.
class Shader {
public:
    virtual ~Shader() = default;
    // out holds mesh.vertices.size() entries per instance, instance after instance.
    virtual void Shade(const ShaderDraw& draw, std::span<ShadedVertex> out) const = 0;
};

} // namespace Engine
