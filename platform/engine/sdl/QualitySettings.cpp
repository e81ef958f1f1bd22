/*
 * Holds the shadow setting in one function-local static, created as All on first use, which
 * reading, setting and resetting all go through.
 */
#include "platform/engine/sdl/QualitySettings.h"

namespace Engine {

namespace {
ShadowQuality& Shadows()
{
    static ShadowQuality shadows = ShadowQuality::All;
    return shadows;
}
} // namespace

ShadowQuality QualitySettings::shadows() { return Shadows(); }
void QualitySettings::SetShadows(ShadowQuality quality) { Shadows() = quality; }
void QualitySettings::ResetForTests() { Shadows() = ShadowQuality::All; }

} // namespace Engine
