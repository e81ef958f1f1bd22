#pragma once

#include <optional>
#include <string>

namespace HalvornTools {

// The part of every settings object that does not depend on its class: where the object is kept
// as an asset and under which name it is looked up among the built-in resources. Only
// inResources and canUseDefault matter at run time; the rest names the asset for tools.
class SettingsScriptableBase {
public:
    virtual ~SettingsScriptableBase() = default;

    // Folder between the generated folder and "Resources"; none adds nothing, "" a lone "/".
    virtual std::optional<std::string> SubFolder() const { return std::nullopt; }
    virtual std::string ParentFolder() const;
    // The class's short name (without namespace).
    virtual std::string AssetName() const = 0;
    virtual bool inResources() const { return true; }
    virtual bool canUseDefault() const { return true; }
    virtual bool inRepository() const { return true; }
    virtual bool inHLVGeneratedFolder() const { return true; }

    std::string GeneratedFolderName() const;
    std::string AssetNameWithExtension() const;
    std::string AssetPath() const;
    // The built-in resource name; none when the object is not kept among the resources.
    std::optional<std::string> ResoucesPath() const;

protected:
    SettingsScriptableBase() = default;
    SettingsScriptableBase(const SettingsScriptableBase&) = default;
    SettingsScriptableBase& operator=(const SettingsScriptableBase&) = default;
};

} // namespace HalvornTools
