/*
 * Composes a settings object's asset path and resource name from the answers of its virtual
 * methods, each step extending the one before.
 */
#include "HalvornTools/SettingsObjects/SettingsScriptableBase.h"

namespace HalvornTools {

std::string SettingsScriptableBase::GeneratedFolderName() const
{
    std::string folder = inHLVGeneratedFolder() ? "Assets/HalvornToolsGenerated" : "Assets";
    if (!inRepository()) folder += "/LocalSettings";
    if (auto sub = SubFolder()) folder += "/" + *sub;
    return folder;
}

std::string SettingsScriptableBase::ParentFolder() const
{
    std::string folder = GeneratedFolderName();
    if (inResources()) folder += "/Resources";
    return folder;
}

std::string SettingsScriptableBase::AssetNameWithExtension() const { return AssetName() + ".asset"; }

// With the default answers HLVSettings gives
// Assets/HalvornToolsGenerated/Resources/HLVSettings.asset; HLVLocalSettings, kept out of the
// repository, has /LocalSettings before /Resources.
std::string SettingsScriptableBase::AssetPath() const { return ParentFolder() + "/" + AssetNameWithExtension(); }

std::optional<std::string> SettingsScriptableBase::ResoucesPath() const
{
    // No name makes LoadFromResources skip the lookup and go straight to the defaults.
    if (!inResources()) return std::nullopt;
    return AssetName();
}

} // namespace HalvornTools
