#pragma once

#include "platform/engine/sdl/Shader.h"

#include <memory>

namespace Roadix {

// The car body's vertex program: instance i of a draw is the strip between points i and
// i + 1 of "_Coords", "_Scale" x 3 wide. Each end of a strip is cut along the bisector of
// the bend there ("_BackPoint" and "_FrontPoint" stand in for the neighbours beyond the
// batch), so consecutive strips and consecutive batches meet without gaps. A closed end
// ("_BackIsClose", "_FrontIsClose") gets a round cap. The colour is "_Color" times the
// mesh's vertex colour, washed toward white by "_Highlighting"; "_MoveOffset" (the length of
// the newest strip) slides the head strip's texture so it grows in place.
//
// The mesh is a template of one strip (CarBodyArt): x across in widths (-0.5 .. 0.5), y up in
// units of "_Scale", z along: vertices with z <= 0.5 belong to the strip's back end, the
// others to its front end; z beyond 0 .. 1 marks the caps (the offset, in widths).
class CarBodyShader : public Engine::Shader {
public:
    // The glow that washes a colour halfway to white.
    static constexpr float kHalfWhiteGlow = 6.0f;

    void Shade(const Engine::ShaderDraw& draw, std::span<Engine::ShadedVertex> out) const override;

    static Engine::Color Glow(Engine::Color color, float highlighting);
    static std::shared_ptr<const CarBodyShader> Shared();
};

} // namespace Roadix
