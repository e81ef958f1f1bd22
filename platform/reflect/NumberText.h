#pragma once

#include <string>

namespace Reflect {

// The class library's default number texts (invariant culture): the shortest digits that read
// back to the same value, switching to "E+XX" form past 7 (float) or 15 (double) integer
// digits and below 0.0001; "NaN", "∞", "-∞".
std::string FormatSingle(float value);
std::string FormatDouble(double value);

} // namespace Reflect
