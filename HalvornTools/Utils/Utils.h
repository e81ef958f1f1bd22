#pragma once

// Everything of Utils in one include.
#include "HalvornTools/Utils/OrderedDictionary.h"
#include "HalvornTools/Utils/UtilsCollections.h"
#include "HalvornTools/Utils/UtilsEnums.h"
#include "HalvornTools/Utils/UtilsHash.h"
#include "HalvornTools/Utils/UtilsLoops.h"
#include "HalvornTools/Utils/UtilsMath.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/Utils/UtilsOrdering.h"
#include "HalvornTools/Utils/UtilsPrint.h"
#include "HalvornTools/Utils/UtilsRandom.h"
#include "HalvornTools/Utils/UtilsSearch.h"
