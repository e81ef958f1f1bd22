#include "HalvornTools/debug/Performance/PerformanceDebugView.h"
