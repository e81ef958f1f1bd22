/*
 * Binds a single DrawingService under its own type and ITickable, without NonLazy, so installing
 * does not force its creation.
 */
#include "game/arena/Installers/DrawingInstaller.h"

#include "game/arena/Drawing/DrawingService.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"

namespace Roadix {

void DrawingInstaller::InstallBindings(Di::Container& container)
{
    container.Bind<DrawingService, Di::ITickable>().AsSingle();
}

} // namespace Roadix
