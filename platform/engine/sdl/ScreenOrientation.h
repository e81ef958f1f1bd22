#pragma once

namespace Engine {

// Unknown (0) is "no orientation", the value a layout starts from before its first check.
enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

} // namespace Engine
