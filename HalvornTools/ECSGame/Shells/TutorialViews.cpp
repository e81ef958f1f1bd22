/*
 * Describes the tutorial settings class and its one flag for reflection, returning at once if the
 * registry already knows the class.
 */
#include "HalvornTools/ECSGame/Shells/TutorialViews.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame::Tutorial {

void TutorialSettings::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<TutorialSettings>()) return;
    registry.Class<TutorialSettings>("HalvornTools.ECSGame.Tutorial.TutorialSettings")
        .Field("enabledByDefaultInDevelop", &TutorialSettings::enabledByDefaultInDevelop);
}

} // namespace HalvornTools::ECSGame::Tutorial
