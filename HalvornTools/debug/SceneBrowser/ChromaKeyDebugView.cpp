#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugView.h"
