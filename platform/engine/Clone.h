#pragma once

namespace Engine {

class GameObject;
class Transform;

// Cloning a live scene object hierarchy (Object::Instantiate(original, parent)):
// - every object is copied with its name, active flag, layer, tag and local placement, and
//   its children in order; under a parent the copy keeps the original's local placement, as
//   a root it takes the original's world placement;
// - each component is copied through its Clone() hook (by default its copy constructor);
//   one that cannot be copied is left out with an error in the log;
// - handles (Ref) inside the copies that point into the original hierarchy are pointed at the
//   matching copies; handles to anything outside stay as they are;
// - Awake (and OnEnable) of the copies run after the whole hierarchy is copied.
// A destroyed or null original gives nullptr.
GameObject* CloneHierarchy(const GameObject* original, Transform* parent);

} // namespace Engine
