#pragma once

#include <optional>

namespace Roadix {

// The earliest time t at which the float test `t - start > length` holds, so that a clock
// reading now passes the test exactly when now >= the result. The test can only turn true as
// t grows (float subtraction rounds monotonically), so one moment decides it for good. None
// when no time ever passes it (a NaN start or length, an infinite length).
std::optional<float> FirstMomentPast(float start, float length);

} // namespace Roadix
