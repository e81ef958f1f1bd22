#include "HalvornTools/CoreTypes.h"

#include "HalvornTools/Build/BuildInfo.h"
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Build/BuildModeType.h"
#include "HalvornTools/Build/ProjectSettingItemConfig.h"
#include "HalvornTools/Build/TargetPlatform.h"
#include "HalvornTools/ECSGame/AnimationStoryboard.h"
#include "HalvornTools/ECSGame/DataVersion.h"
#include "HalvornTools/ECSGame/DurableProcess.h"
#include "HalvornTools/ECSGame/GameRunningType.h"
#include "HalvornTools/Settings/DefinesSettings.h"
#include "HalvornTools/Settings/HLVLocalSettings.h"
#include "HalvornTools/Settings/HLVSettings.h"
#include "HalvornTools/Settings/UpdateArtResourcesSettings.h"
#include "HalvornTools/debug/DebugSettings.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools {

namespace {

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
    RegisterBuildModeType(registry);
    RegisterTargetPlatform(registry);
    ProjectSettingItemConfig::RegisterType(registry);
    Describe<BuildModeSettings>(registry);
    Describe<BuildInfo>(registry);
    Describe<DebugTools::DebugSettings>(registry);
    ECSGame::RegisterGameRunningType(registry);
    Describe<ECSGame::DataVersion>(registry);
    ECSGame::DurableProcess::RegisterType(registry);
    ECSGame::AnimationStoryboard::RegisterType(registry);
}

} // namespace HalvornTools
