#pragma once

#include "HalvornTools/ECSGame/Controller.h"

namespace Roadix {

// The rate-us prompt's controller: holds its place in the update order; its record joins it
// with the prompt.
class CarsRateApp : public HalvornTools::ECSGame::Controller {};

} // namespace Roadix
