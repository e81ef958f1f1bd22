/*
 * Fills a settings object from a JSON resource in stages: load it, compare the class it names with
 * the expected one, then overwrite the fields. A stage that fails returns false, and
 * SettingsScriptable then falls back to the defaults if the class allows them.
 */
#include "HalvornTools/SettingsObjects/SettingsResources.h"

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/reflect/Json.h"

#include <nlohmann/json.hpp>

namespace HalvornTools {

bool SettingsResources::Apply(void* instance, const Reflect::TypeDescription& type, const std::string& resourceName)
{
    if (resourceName.empty()) return false;
    std::optional<nlohmann::json> json = Engine::Resources::LoadJson(resourceName);
    if (!json) return false;

    // A top level that is not an object, such as an array, gets end() here and so takes the same
    // branch as a missing key.
    auto held = json->is_object() ? json->find(kTypeKey) : json->end();
    if (held == json->end() || !held->is_string()) {
        Engine::Debug::LogWarning(Engine::Format("Resource {0} does not name the class it holds; {1} uses its defaults",
                                                 resourceName, type.fullName));
        return false;
    }
    // The full name must match exactly: "HapticSettings" is refused where
    // "HalvornTools.HapticSettings" is expected.
    if (held->get<std::string>() != type.fullName) {
        Engine::Debug::LogWarning(Engine::Format("Resource {0} holds {1}, not {2}; {2} uses its defaults", resourceName,
                                                 held->get<std::string>(), type.fullName));
        return false;
    }

    std::string error;
    if (!Reflect::TryFromJsonTreeOverwrite(instance, type, nlohmann::ordered_json(*json), &error)) {
        Engine::Debug::LogError(Engine::Format("Resource {0} cannot be read into {1}: {2}; the defaults are used",
                                               resourceName, type.fullName, error));
        return false;
    }
    return true;
}

} // namespace HalvornTools
