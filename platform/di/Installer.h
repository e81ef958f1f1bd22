#pragma once

#include "platform/engine/Behaviour.h"

namespace Di {

class Container;

// Makes bindings in a container; every installer of a scene runs before anything is resolved,
// so the order of the installers does not matter.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

// An installer that is a component of the scene, holding the scene references it binds.
class MonoInstaller : public Engine::Behaviour, public Installer {};

} // namespace Di
