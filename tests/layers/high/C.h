#pragma once

#include "low/One/A.h"
