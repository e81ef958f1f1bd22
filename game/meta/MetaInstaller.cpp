/*
 * Registers the meta game's objects in the container, mostly under both their own type and the
 * interfaces by which others ask for them.
 */
#include "game/meta/MetaInstaller.h"

#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Quests/UIQuestManager.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"

namespace Roadix {

void MetaInstaller::InstallBindings(Di::Container& container)
{
    // Settings may already be bound in the shared container, and that binding is then kept.
    if (!container.HasBinding<Settings>()) container.Bind<Settings>().FromInstance(settings_);
    container.Bind<PlayerMeta, ICarPlayerStats, IGameProgress, IBonusPlayerMeta>().AsSingle().NonLazy();
    // The game manager initialises the skins once the world is loaded and the map is built.
    container.Bind<SkinManager, IGameSkins>().FromInstance(skins_);
    container.Bind<CarsAnalytics>().FromInstance(analytics_);
    // Quests and screens are optional: a null pointer leaves their types and interfaces unbound.
    if (quests_) container.Bind<UIQuestManager, IGameQuests>().FromInstance(*quests_);
    if (screens_) container.Bind<UIManager, IGameScreens>().FromInstance(*screens_);
}

} // namespace Roadix
