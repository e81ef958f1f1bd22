#include <cstdlib>

namespace Tests {

namespace {

// No test needs a sound card, and none should play through one: SDL's dummy audio driver
// unless the environment names another. Set before main(), so before SDL starts its audio.
const bool kDummyAudio = (::setenv("SDL_AUDIODRIVER", "dummy", 0), true);

} // namespace

} // namespace Tests
