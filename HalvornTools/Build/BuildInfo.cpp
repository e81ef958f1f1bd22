/*
 * Turns the stored build fields into display text. ToString joins them with values asked for at
 * the time of the call: the app version, data version, build mode and platform. A caller that
 * keeps the text therefore keeps a snapshot.
 */
#include "HalvornTools/Build/BuildInfo.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/ECSGame/Shared/DataVersion.h"
#include "platform/engine/Format.h"
#include "platform/engine/sdl/Application.h"

#include <ctime>

namespace HalvornTools {

std::string BuildInfo::platform() { return Engine::Application::platform(); }

// A shorter hash comes back whole, and an empty one stays empty.
std::string BuildInfo::commitHashShort() const { return commitHash.substr(0, 10); }

std::string BuildInfo::dataVersion() { return std::to_string(ECSGame::DataVersion::versionInd()); }

std::string BuildInfo::readyToReleaseString() const { return readyToRelease ? "RTR" : "NFR"; }

std::string BuildInfo::CreateDateStringNow()
{
    const std::tm now = Engine::Application::LocalNow();
    char text[16];
    // strftime returns the length without the terminator, so the string holds exactly the 8
    // characters, such as 07.03.25.
    return std::string(text, std::strftime(text, sizeof text, "%d.%m.%y", &now));
}

std::string BuildInfo::ToString() const
{
    // For example 1.2.0(57)-3-Release-RTR-Android-0a1b2c3d4e-Cloud#57-07.03.25. The namespace is
    // spelled out because the member ToString hides the free function here.
    return Engine::Application::version() + "(" + buildVersion + ")-" + dataVersion() + "-" +
           Engine::Format("{0}-{1}-{2}-{3}-{4}-{5}", HalvornTools::ToString(BuildModeSettings::mode()),
                          readyToReleaseString(), platform(), commitHashShort(), builtFrom, dateString);
}

void BuildInfo::RegisterType(Reflect::Registry& registry)
{
    registry.Class<BuildInfo>("HalvornTools.BuildInfo")
        .Field("branch", &BuildInfo::branch)
        .Field("commitHash", &BuildInfo::commitHash)
        .Field("buildVersion", &BuildInfo::buildVersion)
        .Field("builtFrom", &BuildInfo::builtFrom)
        .Field("cloudBuildTargetName", &BuildInfo::cloudBuildTargetName)
        .Field("isCloud", &BuildInfo::isCloud)
        .Field("cloudBuildNumber", &BuildInfo::cloudBuildNumber)
        .Field("readyToRelease", &BuildInfo::readyToRelease)
        .Field("dateString", &BuildInfo::dateString);
}

} // namespace HalvornTools
