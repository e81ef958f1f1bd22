#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventData.h"

#include <map>
#include <vector>

namespace Engine::UI {

// Turns the frame's pointers into UI events: for every pointer (the mouse as -1 while its left
// button is down, fingers 0 and up) a press raycasts the canvases and sends pointer-down to
// the front-most object that takes it; moving farther than pixelDragThreshold from the press
// begins a drag (begin-drag, then drag on every move, end-drag on release) on the nearest
// drag handler; the release sends pointer-up, and a click when it ends over the object that
// was pressed. Pointer-down also moves the selection (input fields edit while selected).
//
// One event system serves the scene: current() is the first enabled one, and only it works.
// Its enabled flag gates every press: switching it off releases what its pointers held
// (pointer-up and end-drag, no click) and ignores pointers until it is on again.
class EventSystem : public Behaviour {
public:
    // Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    // The first enabled event system on an active object; null when none.
    static EventSystem* current();

    // Every graphic under the event's position, front-most first: canvases by sortingOrder
    // (later enabled first among equals), inside one canvas later-drawn first. Clears results.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Whether the pointer (as last seen by this system) is over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected);

    EventSystem() = default;
    // Pointers in progress belong to one system.
    EventSystem(const EventSystem& other) : Behaviour(other), pixelDragThreshold(other.pixelDragThreshold) {}

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Events go out before the frame's other scripts run.
    int ExecutionOrder() const override { return -1000; }

private:
    struct PointerState {
        PointerEventData data;
        bool seen = false;
    };

    void Process();
    void Press(PointerEventData& data);
    void Move(PointerEventData& data, Vector2 position);
    void Release(PointerEventData& data, bool cancelled);
    RaycastResult FirstHit(const PointerEventData& data) const;
    void ReleaseAll();

    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    // A handler may switch the system off while Process walks pointers_: the release then
    // waits until Process lets go of them.
    bool processing_ = false;
    bool releaseAfterProcess_ = false;
};

} // namespace Engine::UI
