/*
 * Composes the build text lazily and keeps it, with the manifest, in one static State. Public
 * members other than Reset go through EnsureInited, which runs Init on first use. Init loads the
 * manifest, writes its values into the shared BuildInfo instance, then formats the text from it.
 */
#include "HalvornTools/Build/BuildInfoManager.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "platform/engine/Format.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace HalvornTools {

namespace {

struct State {
    bool inited = false;
    // True while Init runs; lets its nested calls through instead of starting Init again.
    bool initing = false;
    std::optional<std::string> cloudManifest;
    std::optional<nlohmann::json> manifestDict;
    std::string buildInfo;
};

State& Shared()
{
    static State state;
    return state;
}

// The manifest's values as the build service wrote them: texts as they are, numbers and
// flags in their usual text form.
std::string ValueText(const nlohmann::json& value)
{
    // Must come before any dump(), which would put quotes around the text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    // dump() would give lower-case true and false.
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) return Engine::ToText(value.get<double>());
    return value.dump();
}

} // namespace

void BuildInfoManager::EnsureInited()
{
    State& state = Shared();
    // Init itself reads members of this class; those reads see the state being built.
    if (state.inited || state.initing) return;
    state.initing = true;
    try {
        Init();
    } catch (...) {
        // Cleared on failure too, with inited still false, so the next use tries again.
        state.initing = false;
        throw;
    }
    state.initing = false;
    state.inited = true;
}

void BuildInfoManager::Init()
{
    State& state = Shared();
    state.cloudManifest = Engine::Resources::LoadText(kCloudManifestResource);
    state.manifestDict.reset();

    BuildInfo& info = BuildInfo::instance();
    info.isCloud = state.cloudManifest.has_value();
    if (state.cloudManifest) {
        std::optional<nlohmann::json> parsed = Engine::JsonText::TryParse(*state.cloudManifest);
        // Set before the reads below, which look in manifestDict. When the text isn't a JSON
        // object it stays empty and each read gives "", yet the build still counts as a cloud
        // build.
        if (parsed && parsed->is_object()) state.manifestDict = std::move(*parsed);
        info.commitHash = GetStringFromManifest("scmCommitId");
        info.branch = GetStringFromManifest("scmBranch");
        info.cloudBuildNumber = GetStringFromManifest("buildNumber");
        info.builtFrom = "Cloud#" + info.cloudBuildNumber;
        info.cloudBuildTargetName = GetStringFromManifest("cloudBuildTargetName");
        // A stored version of "0" gives way to the cloud number: with build number 57 it becomes
        // "57". Any other stored version stays.
        if (info.buildVersion == "0") info.buildVersion = info.cloudBuildNumber;
    } else {
        info.cloudBuildNumber = "-1";
        info.cloudBuildTargetName = "";
    }

    // Has to follow the changes above, since the commit, builtFrom and buildVersion are part of
    // the text.
    state.buildInfo = info.ToString();

    if (BuildModeSettings::release() && !info.readyToRelease)
        Engine::Debug::LogError("Release check errors exist:\n" + BuildModeSettings::instance().releaseErrors);
}

BuildInfo& BuildInfoManager::settings()
{
    // Makes sure the manifest values are merged before the caller sees the instance.
    EnsureInited();
    return BuildInfo::instance();
}

const std::optional<std::string>& BuildInfoManager::cloudManifest()
{
    EnsureInited();
    return Shared().cloudManifest;
}

const std::optional<nlohmann::json>& BuildInfoManager::manifestDict()
{
    EnsureInited();
    return Shared().manifestDict;
}

const std::string& BuildInfoManager::buildInfo()
{
    EnsureInited();
    return Shared().buildInfo;
}

void BuildInfoManager::SetBuildInfo(std::string text)
{
    // Without this, a later first read would run Init and overwrite the text set here.
    EnsureInited();
    Shared().buildInfo = std::move(text);
}

std::string BuildInfoManager::GetStringFromManifest(const std::string& key)
{
    EnsureInited();
    const auto& dict = Shared().manifestDict;
    if (!dict) return "";
    auto it = dict->find(key);
    if (it == dict->end()) return "";
    return ValueText(*it);
}

// Replaces the State contents in place; the fields already written to the BuildInfo instance are
// not touched.
void BuildInfoManager::Reset() { Shared() = State{}; }

} // namespace HalvornTools
