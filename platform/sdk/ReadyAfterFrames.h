#pragma once

#include <functional>

namespace Sdk {

// Stand-in SDKs become ready a settable number of frames after they are started, as a real
// SDK answers later; 0 or less is at once. Needs a running engine for a later answer.
void CallAfterFrames(int frames, std::function<void()> action);

} // namespace Sdk
