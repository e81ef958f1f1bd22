#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugView.h"
