/*
 * Places a copy of the mesh for each matrix of the draw and tints it with the same glow as the car
 * body. The tint is computed once, as all instances of a draw share it.
 */
#include "game/arena/Drawing/CarPieceShader.h"

#include "game/arena/Drawing/CarBodyShader.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/MaterialPropertyBlock.h"
#include "platform/engine/sdl/Mesh.h"

namespace Roadix {

void CarPieceShader::Shade(const Engine::ShaderDraw& draw, std::span<Engine::ShadedVertex> out) const
{
    const Engine::Mesh& mesh = draw.mesh;
    const Engine::Color color = CarBodyShader::Glow(draw.material.color * draw.properties.GetColor("_Color"),
                                                    draw.properties.GetFloat("_Highlighting"));
    const std::size_t n = mesh.vertices.size();
    for (std::size_t i = 0; i < draw.matrices.size(); ++i)
        for (std::size_t v = 0; v < n; ++v) {
            // Instances lie one after another, so out needs room for matrices times n vertices:
            // with n = 4, instance 2 starts at index 8.
            Engine::ShadedVertex& s = out[i * n + v];
            s.position = draw.matrices[i].MultiplyPoint3x4(mesh.vertices[v]);
            // Meshes may lack texture coordinates or colours; such vertices get a default
            // coordinate and the plain tint.
            s.uv = v < mesh.uv.size() ? mesh.uv[v] : Engine::Vector2();
            s.color = v < mesh.colors.size() ? color * mesh.colors[v] : color;
        }
}

std::shared_ptr<const CarPieceShader> CarPieceShader::Shared()
{
    static const auto shader = std::make_shared<const CarPieceShader>();
    return shader;
}

} // namespace Roadix
