#pragma once

#include "platform/engine/Behaviour.h"

namespace HalvornTools::DebugTools {

enum class HowToChangeFPS { ApplicationTargetFrameRate = 0, Sleep = 1 };

// Sets the frame rate when the game runs inside an editor. This build has none, so it never
// changes anything.
class TargetFrameRateEditorDebug : public Engine::Behaviour {
public:
    HowToChangeFPS how = HowToChangeFPS::ApplicationTargetFrameRate;
    int targetFrameRate = 30;

    static constexpr bool kInEditor = false;

    void Start() override;
    void UpdateSleep() {}
};

} // namespace HalvornTools::DebugTools
