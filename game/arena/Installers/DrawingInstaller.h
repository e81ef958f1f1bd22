#pragma once

#include "platform/di/Installer.h"

namespace Roadix {

// Binds the instanced drawing service, made on first request and drawn every frame.
class DrawingInstaller final : public Di::Installer {
public:
    void InstallBindings(Di::Container& container) override;
};

} // namespace Roadix
