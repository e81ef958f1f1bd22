/*
 * Registers the core types with the reflection registry in one fixed sequence. Settings objects
 * and some records go through Describe(), which skips a type the registry already holds; the
 * remaining types are registered by direct calls. A new core type has to be added to this sequence
 * by hand, at the place its definition order calls for.
 */
#include "HalvornTools/CoreTypes.h"

#include "HalvornTools/Build/BuildInfo.h"
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Build/BuildModeType.h"
#include "HalvornTools/Build/ProjectSettingItemConfig.h"
#include "HalvornTools/Build/TargetPlatform.h"
#include "HalvornTools/ECSGame/Shared/AnimationStoryboard.h"
#include "HalvornTools/ECSGame/Shared/DataVersion.h"
#include "HalvornTools/ECSGame/Shared/DurableProcess.h"
#include "HalvornTools/ECSGame/Shared/GameRunningType.h"
#include "HalvornTools/SettingsObjects/DefinesSettings.h"
#include "HalvornTools/SettingsObjects/HLVLocalSettings.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/SettingsObjects/UpdateArtResourcesSettings.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools {

namespace {

// T needs a static RegisterType() taking the registry; the check here spares it a second call for
// the same type.
template <class T>
void Describe(Reflect::Registry& registry)
{
    if (!registry.Find<T>()) T::RegisterType(registry);
}

} // namespace

void RegisterCoreTypes(Reflect::Registry& registry)
{
    Describe<HLVSettings>(registry);
    Describe<HLVLocalSettings>(registry);
    Describe<DefinesSettings>(registry);
    Describe<UpdateArtResourcesSettings>(registry);
    // Called without Describe(), so any test for an earlier description has to be inside the
    // registration function itself.
    RegisterBuildModeType(registry);
    RegisterTargetPlatform(registry);
    ProjectSettingItemConfig::RegisterType(registry);
    Describe<BuildModeSettings>(registry);
    Describe<BuildInfo>(registry);
    ECSGame::RegisterGameRunningType(registry);
    Describe<ECSGame::DataVersion>(registry);
    ECSGame::DurableProcess::RegisterType(registry);
    ECSGame::AnimationStoryboard::RegisterType(registry);
}

} // namespace HalvornTools
