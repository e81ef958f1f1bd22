#pragma once

#include "platform/engine/sdl/Shader.h"

#include <memory>

namespace Roadix {

// The head and tail pieces' paint: an ordinary placement by the matrix, the material's colour
// (times "_Color" and the mesh's vertex colours) washed toward white by "_Highlighting", as
// the body's is, so the whole car glows together.
class CarPieceShader : public Engine::Shader {
public:
    void Shade(const Engine::ShaderDraw& draw, std::span<Engine::ShadedVertex> out) const override;
    static std::shared_ptr<const CarPieceShader> Shared();
};

} // namespace Roadix
