#pragma once

namespace Roadix {

// Something in the arena that draws debug outlines when the debug switches ask for them.
class IDebuggable {
public:
    virtual ~IDebuggable() = default;
    virtual void DrawDebug() = 0;
};

} // namespace Roadix
