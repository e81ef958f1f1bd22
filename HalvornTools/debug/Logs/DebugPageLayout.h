#pragma once

// The page builders moved beside the page contract, so that every layer's pages share them.
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
