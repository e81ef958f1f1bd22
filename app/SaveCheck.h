#pragma once

#include <optional>
#include <string>

namespace Roadix {

// Reads a world save file the way the game's start-up does (the file, then the rebind of every
// record onto the game's current types, into a scratch world) and says what is wrong with it:
// none when the game would load it, else the first fault found.
std::optional<std::string> SaveProblem(const std::string& path);

} // namespace Roadix
