/*
 * Turns pointer state into down, up, drag, click and selection calls on scene objects. Update lets
 * the current system run Process, which refreshes the layout and then walks the pointers: Press
 * raycasts and remembers its targets, Move decides when a drag starts, and Release compares what
 * lies under the pointer with what was pressed. The map pointers_ carries that state from frame to
 * frame. A handler may switch the system off during the walk, so processing_ and
 * releaseAfterProcess_ put off the clean-up until the walk is over.
 */
#include "platform/engine/ui/EventSystem.h"

#include "platform/engine/InstanceList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIRendering.h"

#include <algorithm>

namespace Engine::UI {

namespace {

InstanceList<EventSystem>& Enabled()
{
    static InstanceList<EventSystem> systems;
    return systems;
}

bool Inside(const Rect& r, Vector2 p) { return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax(); }

} // namespace

EventSystem* EventSystem::current()
{
    for (EventSystem* system : Enabled().Live())
        if (system->isActiveAndEnabled()) return system;
    return nullptr;
}

void EventSystem::OnEnable()
{
    Enabled().Add(this);
}

void EventSystem::OnDisable()
{
    // ReleaseAll empties pointers_, which would invalidate the iterators and references Process
    // still holds, so during processing only the request is noted.
    if (processing_)
        releaseAfterProcess_ = true;
    else
        ReleaseAll();
    Enabled().Remove(this);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const
{
    results.clear();
    auto canvases = Canvas::RootCanvases();
    // RootCanvases is taken as back to front, so the reversed order puts the front-most canvas
    // first in results.
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) {
        canvas->UpdatePlacement();
        std::vector<RaycastResult> hits;
        int depth = 0;
        UIRendering::Visitor visitor;
        visitor.graphic = [&](Graphic& graphic, const std::optional<Rect>& clip) {
            // Counted before the filters, so depth is the place in the whole walk. With three
            // graphics of which the second is no raycast target, the hits get depths 1 and 3 and
            // are appended as 3, 1.
            ++depth;
            if (!graphic.raycastTarget) return;
            if (clip && !Inside(*clip, eventData.position)) return;
            if (!graphic.Raycast(eventData.position)) return;
            RaycastResult hit;
            hit.gameObject = Ref<GameObject>(graphic.gameObject());
            hit.canvas = Ref<Canvas>(canvas);
            hit.depth = depth;
            hit.sortingOrder = canvas->sortingOrder;
            hit.screenPosition = eventData.position;
            hits.push_back(hit);
        };
        UIRendering::Walk(*canvas, visitor);
        results.insert(results.end(), hits.rbegin(), hits.rend());
    }
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    // A pointer without an entry, such as the mouse with no button down, answers false. Otherwise
    // the raycast is done afresh at the last stored position.
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return false;
    std::vector<RaycastResult> hits;
    RaycastAll(it->second.data, hits);
    return !hits.empty();
}

void EventSystem::SetSelectedGameObject(GameObject* selected)
{
    if (selected_.Get() == selected) return;
    Ref<GameObject> previous = selected_;
    // Stored before the events go out, so a handler that asks for currentSelectedGameObject
    // already sees the new object.
    selected_ = Ref<GameObject>(selected);
    if (GameObject* old = previous.Get()) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Update()
{
    if (current() != this) return;
    Process();
}

RaycastResult EventSystem::FirstHit(const PointerEventData& data) const
{
    std::vector<RaycastResult> hits;
    RaycastAll(data, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::Process()
{
    processing_ = true;
    releaseAfterProcess_ = false;
    // Clears processing_ on every way out, an exception included; if it stayed set, OnDisable
    // would only defer its release.
    struct Done {
        EventSystem& system;
        ~Done() { system.processing_ = false; }
    } done{*this};

    // Raycasts test against rects, so placement and layout must be up to date before the first
    // pointer is handled.
    for (Canvas* canvas : Canvas::RootCanvases()) {
        canvas->UpdatePlacement();
        LayoutRebuilder::RebuildTree(canvas->rectTransform());
    }
    // Each pointer reported below sets seen again; the entries left false are ended after the
    // loop.
    for (auto& [id, state] : pointers_) state.seen = false;

    for (const Touch& touch : Input::Current().Pointers()) {
        if (releaseAfterProcess_) break;
        auto [it, added] = pointers_.try_emplace(touch.fingerId);
        PointerState& state = it->second;
        state.seen = true;
        PointerEventData& data = state.data;
        if (added && touch.phase != TouchPhase::Began) {
            // A pointer that went down while presses were off: it takes no part until it lifts.
            data.pointerId = touch.fingerId;
            // The entry has no pointerPress and no pointerDrag, so later Move and Release calls on
            // it send no events.
            data.position = touch.position;
            data.eligibleForClick = false;
            continue;
        }
        switch (touch.phase) {
        case TouchPhase::Began:
            // A second Began for a tracked id ends the old press without a click first. If a
            // handler switches the system off during that, the new press is not started.
            if (!added) Release(data, true);
            if (releaseAfterProcess_) break;
            data = PointerEventData{};
            data.pointerId = touch.fingerId;
            data.position = touch.position;
            Press(data);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            Move(data, touch.position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // The last position is applied first, so the release raycast uses the lift point and a
            // final jump past the threshold counts as a drag, not a click.
            Move(data, touch.position);
            Release(data, touch.phase == TouchPhase::Canceled || releaseAfterProcess_);
            // Destroys state and data, so nothing may use them after this.
            pointers_.erase(it);
            break;
        }
    }
    // Pointers that vanished without lifting (input reset, focus lost) end without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (!it->second.seen) {
            Release(it->second.data, true);
            it = pointers_.erase(it);
        } else {
            ++it;
        }
    }
    if (releaseAfterProcess_) {
        // Cleared first, so a switch-off inside these last handlers calls ReleaseAll directly,
        // which then finds pointers_ already empty.
        processing_ = false;
        releaseAfterProcess_ = false;
        ReleaseAll();
    }
}

void EventSystem::Press(PointerEventData& data)
{
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerCurrentRaycast = FirstHit(data);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Camera* camera = nullptr;
    if (Canvas* canvas = data.pointerPressRaycast.canvas.Get())
        if (canvas->rootCanvas()->renderMode == Canvas::RenderMode::ScreenSpaceCamera)
            camera = canvas->rootCanvas()->worldCamera.Get();
    data.pressEventCamera = Ref<Camera>(camera);
    data.enterEventCamera = data.pressEventCamera;

    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(over);
    // Only clears the old selection, when the press lands outside it; Press itself selects nothing
    // new.
    if (selectable != currentSelectedGameObject()) SetSelectedGameObject(nullptr);

    GameObject* pressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a pointer-down handler the click handler is remembered instead, because Release
    // clicks only the object held in pointerPress.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    data.pointerPress = Ref<GameObject>(pressed);
    data.rawPointerPress = Ref<GameObject>(over);
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
}

void EventSystem::Move(PointerEventData& data, Vector2 position)
{
    data.delta = position - data.position;
    data.position = position;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    const bool moving = data.delta.x != 0.0f || data.delta.y != 0.0f;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        const Vector2 fromPress = data.pressPosition - position;
        // Squared lengths save the root. With a threshold of 10, an offset of (6, 7) gives 85 and
        // waits, while (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && fromPress.sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A drag is no click: the pressed object hears its pointer-up now.
        if (data.pointerPress.Get() != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(),
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
        }
        data.eligibleForClick = false;
    } else if (!moving) {
        return;
    }
    // Looked up again because the handlers above may have destroyed the object. The move that
    // begins a drag also sends the first OnDrag.
    if (GameObject* target = data.pointerDrag.Get())
        ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data, bool cancelled)
{
    data.pointerCurrentRaycast = cancelled ? RaycastResult{} : FirstHit(data);
    if (GameObject* pressed = data.pointerPress.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
        // The search climbs from the object under the pointer, so pressing a child and lifting
        // over its parent is still a click if both lead to the same handler.
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        if (!cancelled && data.eligibleForClick && clickHandler == pressed)
            ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.pointerDrag.Reset();
}

void EventSystem::ReleaseAll()
{
    // Moved to a local map first, so a handler that causes another ReleaseAll cannot disturb this
    // loop or release a pointer twice.
    auto pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, state] : pointers) Release(state.data, true);
}

} // namespace Engine::UI
