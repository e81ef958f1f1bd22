#pragma once

namespace Reflect {
class Registry;
}

namespace HalvornTools {

// Describes the toolkit core's types (settings objects, build mode and information, the game
// root's running type and the timed-process and storyboard records) in their definition order. Types described already are left as they are, so it can run after a
// settings object has described itself on first use.
void RegisterCoreTypes(Reflect::Registry& registry);

} // namespace HalvornTools
