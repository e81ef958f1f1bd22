#pragma once

#include <functional>

namespace HalvornTools {

// A callback that receives its argument by reference and may change it in place.
template <class T1> using RefAction = std::function<void(T1&)>;

} // namespace HalvornTools
