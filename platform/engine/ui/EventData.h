#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace Engine {
class Camera;
class GameObject;
}

namespace Engine::UI {

class Canvas;

// One graphic found under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Canvas> canvas;
    // Drawing position inside its canvas (higher is in front).
    int depth = 0;
    int sortingOrder = 0;
    Vector2 screenPosition;

    bool isValid() const { return gameObject.IsAlive(); }
};

// A pointer (the mouse as -1, fingers 0 and up) as the event handlers see it. Positions are
// screen pixels with the origin at the bottom left.
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    // Movement since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that got the pointer-down (or would get the click).
    Ref<GameObject> pointerPress;
    // The object first hit when the pointer went down.
    Ref<GameObject> rawPointerPress;
    // The object that receives the drag events of this pointer.
    Ref<GameObject> pointerDrag;
    // Wheel movement of a scroll event (see Input::mouseScrollDelta).
    Vector2 scrollDelta;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    // The camera of the canvas hit on press (none for overlay canvases).
    Ref<Camera> pressEventCamera;
    Ref<Camera> enterEventCamera;
};

} // namespace Engine::UI
