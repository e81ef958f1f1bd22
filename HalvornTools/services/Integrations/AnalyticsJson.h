#pragma once

#include "HalvornTools/services/Analytics/AnalyticsSource.h"

#include <nlohmann/json.hpp>

namespace HalvornTools::Integrations {

// The parameters as a name-to-value map in their order, each value in its own JSON type
// (text, number, boolean; anything else as its text). A repeated name throws
// std::invalid_argument.
nlohmann::ordered_json ToParameterMap(const Analytics::AnalyticsParameters& parameters);

} // namespace HalvornTools::Integrations
