/*
 * Builds the paint palette from computed hues followed by fixed elite colours. The position in the
 * list is the colour index, so the order of the push_back calls decides which index each colour
 * gets.
 */
#include "game/meta/Skins/UIGarageColorRepository.h"

#include <cmath>

namespace Roadix {

namespace {

Engine::Color Hue(float h, float value)
{
    // h in [0, 1): a fully saturated colour of the given brightness.
    const float x = h * 6.0f;
    // The sector picks the two channels to mix and f how far: h = 0.25 gives x = 1.5, sector 1 and
    // f = 0.5, so a value of 0.6 yields (0.3, 0.6, 0).
    const int sector = static_cast<int>(std::floor(x)) % 6;
    const float f = x - std::floor(x);
    const float up = value * f, down = value * (1 - f);
    switch (sector) {
    case 0: return {value, up, 0, 1};
    case 1: return {down, value, 0, 1};
    case 2: return {0, value, up, 1};
    case 3: return {0, down, value, 1};
    case 4: return {up, 0, value, 1};
    default: return {value, 0, down, 1};
    }
}

} // namespace

UIGarageColorRepository UIGarageColorRepository::Default()
{
    UIGarageColorRepository palette;
    for (int i = 0; i < 10; ++i) palette.colors.push_back({Hue(i / 10.0f, 0.95f), 0});
    // Shifted by half a step, so the darker hues (0.05, 0.15 and on) fall between the bright ones.
    for (int i = 0; i < 10; ++i) palette.colors.push_back({Hue(i / 10.0f + 0.05f, 0.6f), 0});
    palette.colors.push_back({Engine::Color(1.0f, 0.84f, 0.0f, 1), 1});
    palette.colors.push_back({Engine::Color(0.75f, 0.75f, 0.8f, 1), 2});
    palette.colors.push_back({Engine::Color(0.1f, 0.1f, 0.12f, 1), 3});
    palette.colors.push_back({Engine::Color(0.95f, 0.95f, 0.95f, 1), 4});
    return palette;
}

} // namespace Roadix
