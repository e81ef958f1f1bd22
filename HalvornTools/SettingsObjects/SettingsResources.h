#pragma once

#include "platform/reflect/Registry.h"
#include "platform/reflect/TypeDescription.h"

#include <string>

namespace HalvornTools {

// Reading a settings object's values from its built-in resource, resources/<Name>.json:
//
//   {"$type": "HalvornTools.HapticSettings", "vibrationsEnabled": false}
//
// "$type" names the class the resource holds (its full described name). The other keys name
// serialized fields of that class, as the type descriptions write them (enums by number);
// fields the resource does not name keep the constructor's values.
class SettingsResources {
public:
    static constexpr const char* kTypeKey = "$type";

    // True when the resource exists, holds an object of `type` and was applied to `instance`
    // (an object of `type`). Otherwise `instance` is left untouched: a missing resource quietly,
    // one of another class or with values of the wrong shape with a line in the log.
    static bool Apply(void* instance, const Reflect::TypeDescription& type, const std::string& resourceName);

    // Options of a private field that is still read from the resource.
    static Reflect::MemberOptions PrivateSerialized()
    {
        Reflect::MemberOptions options;
        options.access = Reflect::Access::Private;
        options.serializeField = true;
        return options;
    }
};

} // namespace HalvornTools
