#pragma once

#include <string>

namespace Engine {
class GameObject;
class Object;
class Transform;
} // namespace Engine

namespace HalvornTools {

// Editor-side helpers of the settings objects. The game runs without the editor, so each
// answers what the editor would answer when nothing is being edited.
class SettingsScriptableUtils {
public:
    enum class AssetKind { Template, Script, Folder, Material, TextFont, Font };

    // Marks an object as changed for the editor; nothing to do in the game.
    static void SetChanged([[maybe_unused]] Engine::Transform* transform) {}
    // Finds an editor asset by file name; there are no editor assets in the game.
    static Engine::Object* FindAsset(const std::string& fileName, AssetKind kind, bool okIfNotFound = false)
    {
        return nullptr;
    }
    // Whether a template is being opened for editing, and which scene object it is.
    static bool IsOpeningTemplate() { return false; }
    static Engine::GameObject* OpenedTemplate() { return nullptr; }
};

} // namespace HalvornTools
