#pragma once

#include "low/Two/B.h"
#include <SDL.h>
