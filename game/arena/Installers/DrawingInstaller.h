#pragma once

#include "platform/di/Installer.h"

namespace Roadix {

// Binds the drawing service of the bonus items, made on first request.
class DrawingInstaller final : public Di::Installer {
public:
    void InstallBindings(Di::Container& container) override;
};

} // namespace Roadix
