#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"

namespace HalvornTools::DebugTools {

// Sleeps the main thread every frame, to imitate a slow device.
class DebugSleeps : public ComponentHasInstance<DebugSleeps> {
public:
    static int sleepMS() { return _sleepMS; }
    // A positive value creates the sleeping object when none is alive.
    static void SetSleepMS(int value);

    void Update() override;

private:
    static inline int _sleepMS = 0;
};

} // namespace HalvornTools::DebugTools
