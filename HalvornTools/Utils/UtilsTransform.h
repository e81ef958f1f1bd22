#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/ScreenOrientation.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <memory>

namespace Engine {
class Camera;
namespace UI {
class Image;
class Sprite;
class Text;
} // namespace UI
} // namespace Engine

// Wrappers over the scene graph: switching objects that may be gone, destroying children,
// finding and walking children, placements, and screen tests.
namespace HalvornTools {

// A placement in one space (world or local, as the operation that filled it says).
struct PositionRotation {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
};

namespace Utils {

// --- Switching: each does nothing when the target is empty or destroyed ---

void SetActiveSafe(const Engine::Ref<Engine::GameObject>& go, bool val);
// Switches the scene object that carries c.
void SetActiveSafe(const Engine::Ref<Engine::Component>& c, bool val);
void SetTextSafe(const Engine::Ref<Engine::UI::Text>& label, std::string_view text);
void SetSafe(const Engine::Ref<Engine::UI::Text>& label, std::string_view text);
void SetSpriteSafe(const Engine::Ref<Engine::UI::Image>& pic, std::shared_ptr<Engine::UI::Sprite> sprite);

// --- Destroying. The running game always destroys deferred, at the end of the frame ---

// Destroys tr's scene object.
void DestroyAlways(Engine::Transform* tr);
// DestroyAlways on each direct child, last index first.
void DestroyChildren(Engine::Transform* tr);
// Destroys each direct child's object at once, last index first.
void DestroyChildrenImmediate(Engine::Transform* tr);
void DestroyEditOrPlayMode(Engine::GameObject* go);
// Destroys only the component (not its object); true, as the game is always running here.
bool DestroyIfPlaying(Engine::Component* component);
// Editor questions that have fixed answers while the game runs.
bool IsTemplateOpenForEditing(const Engine::GameObject* go);
bool TemplateObjectChangesAllowed(const Engine::GameObject* go);

// --- Finding, walking, placing. A null argument throws Engine::MissingReferenceError ---

// The first direct child, in child order, named exactly name; nullptr when none.
Engine::Transform* GetChild(const Engine::Transform* transform, std::string_view name);
// action(tr) (when set), then each child the same way: depth first, parents before children.
// The child count is read again at each step, so children added by action are walked too.
void IterateChildren(Engine::Transform* tr, const std::function<void(Engine::Transform*)>& action);
void IterateChildren(Engine::GameObject* go, const std::function<void(Engine::GameObject*)>& action);
void SetLayerRecursively(Engine::GameObject* go, int layer);
// Roots of the active objects, without those still carrying the default name of objects made
// in code.
std::vector<Engine::Transform*> GetAllEnabledRootTransformsOnScene();
// Object names from the topmost ancestor down to tr, joined by ".".
std::string FullName(const Engine::Transform* tr);
// Local position zero, rotation identity, scale one.
void SetDefaultLocalPosition(Engine::Transform* t);
PositionRotation GetPositionRotation(const Engine::Transform* tr);
void SetPositionRotation(Engine::Transform* tr, const PositionRotation& posRot);
PositionRotation GetLocalPositionRotation(const Engine::Transform* tr);
void SetLocalPositionRotation(Engine::Transform* tr, const PositionRotation& posRot);

// --- Screen and files ---

// A square screen counts as horizontal.
bool IsHorizontal();
bool IsVertical();
bool IsVertical(Engine::ScreenOrientation orient);
// Landscape left or right; automatic and unknown orientations are neither.
bool IsHorizontal(Engine::ScreenOrientation orient);
// The point projected to the camera's viewport lies in 0..1 on x and y (bounds included);
// depth is not checked. No camera means the main camera; with neither it throws
// Engine::MissingReferenceError.
bool IsInsideScreen(Engine::Vector3 pos, const Engine::Camera* cam = nullptr);
// Paths of all files under folder (recursively) whose names end in "." + extension.
// A missing folder throws std::filesystem::filesystem_error.
std::vector<std::string> GetFiles(const std::string& folder, const std::string& extension);

} // namespace Utils
} // namespace HalvornTools
