#pragma once

#include "low/One/A.h"
#include "high/C.h"
