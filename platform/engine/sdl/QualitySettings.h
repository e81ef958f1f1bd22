#pragma once

namespace Engine {

// Which lights cast shadows (the order of the engine's own setting: off first).
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

// The process-wide rendering quality switches. The renderer draws no shadows itself; the
// setting is kept for the code that switches it and reads it back.
class QualitySettings {
public:
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality quality);
    static void ResetForTests();
};

} // namespace Engine
