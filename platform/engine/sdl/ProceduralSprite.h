#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/sdl/Image.h"

namespace Engine {

// Sprites drawn in code, so no picture files ship with the game. Shapes are anti-aliased
// over about one pixel; the colour defaults to white so a tint can colour them when drawn.
class ProceduralSprite {
public:
    static Image RoundedRect(int width, int height, float radius, Color color = Color::white);
    static Image Circle(int diameter, Color color = Color::white);
    // A circle's outline, thickness pixels wide, inside the given diameter.
    static Image Ring(int diameter, float thickness, Color color = Color::white);
    // A filled image of one colour (a plain white texture for tinted quads).
    static Image Solid(int width, int height, Color color = Color::white);
};

} // namespace Engine
