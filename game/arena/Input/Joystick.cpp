/*
 * Turns pointer drags into a steering direction and a second touch into an acceleration request.
 * Drag events move the base and the knob, and GetDir subtracts their positions, so the two images
 * themselves hold the steering state. Acceleration runs apart from the drag events: Update reads
 * the frame's touches and looks for one that begins beside the dragging pointer. The two halves
 * meet in the active flag, since a new second touch counts only during a drag, and ResetAll clears
 * both.
 */
#include "game/arena/Input/Joystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/EventData.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Sprite.h"

#include <cmath>

using Engine::Vector2;
using Engine::TouchPhase;
namespace UI = Engine::UI;

namespace {

void SetShown(const Engine::Ref<UI::RectTransform>& rect, bool shown)
{
    if (auto* r = rect.Get()) r->gameObject()->SetActive(shown);
}

void Place(const Engine::Ref<UI::RectTransform>& rect, Vector2 position)
{
    if (auto* r = rect.Get()) r->SetAnchoredPosition(position);
}

Vector2 PositionOf(const Engine::Ref<UI::RectTransform>& rect)
{
    const auto* r = rect.Get();
    return r ? r->anchoredPosition() : Vector2::zero;
}

} // namespace

Vector2 Joystick::GetDir() const
{
    // The knob keeps its last position after a drag ends, so without this check the difference
    // would go on steering.
    if (!active) return Vector2::zero;
    return PositionOf(joy2) - PositionOf(joy1);
}

void Joystick::Show() { gameObject()->SetActive(true); }

void Joystick::Hide()
{
    gameObject()->SetActive(false);
    ResetAll();
}

void Joystick::ResetAll()
{
    EndDrag();
    accTouchId = -1;
    active = false;
    secondTapActive = false;
}

Vector2 Joystick::LocalPoint(const UI::PointerEventData& eventData, bool pressCamera) const
{
    Vector2 local;
    const Engine::Camera* camera = pressCamera ? eventData.pressEventCamera.Get() : eventData.enterEventCamera.Get();
    UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(UI::RectTransform::Of(gameObject()),
                                                                 eventData.position, camera, local);
    return local;
}

void Joystick::SetBlocksRaycasts(bool blocks)
{
    // While a drag runs, presses pass to whatever lies beneath the area.
    for (UI::Graphic* graphic : GetComponents<UI::Graphic>()) graphic->raycastTarget = blocks;
}

void Joystick::OnBeginDrag(UI::PointerEventData& eventData)
{
    const Vector2 p = LocalPoint(eventData, false);
    // A floating base and the knob both land on the finger, so the direction starts at zero. A
    // fixed base stays where Start placed it.
    if (!isFixed) {
        SetShown(joy1, true);
        Place(joy1, p);
    }
    SetShown(joy2, true);
    Place(joy2, p);
    SetBlocksRaycasts(false);
    dragPointerId_ = eventData.pointerId;
    active = true;
}

void Joystick::OnDrag(UI::PointerEventData& eventData)
{
    // A drag carried over a Hide (the pointer stayed down) has no base to steer from.
    if (!active) return;
    const Vector2 base = PositionOf(joy1);
    Vector2 offset = LocalPoint(eventData, true) - base;
    // The knob stays on the finger's line but stops at the rim: with maxDistance 100, an offset of
    // (150, 200) is 250 long and becomes (60, 80).
    if (offset.magnitude() > maxDistance) offset = offset.normalized() * maxDistance;
    Place(joy2, base + offset);
    if (auto* b = joy1.Get()) {
        // Converts radians to degrees and takes off a quarter turn, so the base is unrotated when
        // the knob is straight up: (0, 50) gives 90 - 90 = 0, and (50, 0) gives -90.
        const float degrees = std::atan2(offset.y, offset.x) * 57.2957795f - 90.0f;
        b->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, degrees));
    }
}

void Joystick::OnEndDrag(UI::PointerEventData&) { EndDrag(); }

// Leaves the acceleration fields alone, because the second finger may still be down;
// ScanSecondTouch settles those from the touches.
void Joystick::EndDrag()
{
    SetBlocksRaycasts(true);
    if (!isFixed) SetShown(joy1, false);
    SetShown(joy2, false);
    active = false;
}

void Joystick::Start()
{
    SetShown(joy2, false);
    SetShown(joy1, isFixed);
    if (isFixed) Place(joy1, fixedPosition);
}

void Joystick::Update()
{
    touches_.Read(Engine::Input::Current());
    ScanSecondTouch();
}

void Joystick::ScanSecondTouch()
{
    const auto& touches = touches_.touches();
    // While one touch is recorded, no other can take over acceleration; the next one has to begin
    // after this one has ended.
    if (accTouchId != -1) {
        for (const Engine::Touch& t : touches) {
            // A touch the system cancels ends acceleration like a lifted one; otherwise its id
            // would stay recorded and block acceleration until the stick hides.
            const bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
            if (over && t.fingerId == accTouchId) {
                secondTapActive = false;
                accTouchId = -1;
                break;
            }
        }
    } else if (active) {
        for (const Engine::Touch& t : touches) {
            // Only a touch that begins during the drag counts; one already resting on the screen
            // does not start acceleration.
            if (t.phase == TouchPhase::Began && t.fingerId != DragTouchId()) {
                accTouchId = t.fingerId;
                secondTapActive = true;
                break;
            }
        }
    }
    // A single remaining touch cannot be a second finger, so acceleration stops when the dragging
    // finger lifts first. The recorded id stays until that touch reports its own end.
    if (touches.size() <= 1) secondTapActive = false;
}

int Joystick::DragTouchId() const
{
    // The event system and the touch list number the mouse differently, so its id is translated
    // here; other pointer ids are compared with finger ids as they are.
    return dragPointerId_ == Engine::Input::kMousePointerId ? Roadix::JoystickTouches::kMouseId : dragPointerId_;
}

void Joystick::OnApplicationPause(bool)
{
    // Runs whatever the flag says, so a touch whose end is never reported cannot stay recorded
    // across a pause.
    ResetAll();
    touches_.Reset();
}

Joystick* Joystick::Create(Engine::Transform* parent, float maxDistance)
{
    // The area is an invisible image because it needs a graphic for presses to hit, the same one
    // SetBlocksRaycasts switches off during a drag.
    UI::Image* area = UI::DefaultControls::CreateImage("Joystick", parent, Vector2(100, 100), Engine::Color::clear);
    UI::DefaultControls::Stretch(UI::RectTransform::Of(area->gameObject()));

    // The ring's radius equals maxDistance, so at full deflection the knob's centre sits on the
    // ring's edge. The default of 100 gives a base 200 wide and a knob 80 wide.
    const float baseSize = maxDistance * 2.0f;
    UI::Image* base = UI::DefaultControls::CreateImage("Base", area->transform(), Vector2(baseSize, baseSize),
                                                       Engine::Color(1.0f, 1.0f, 1.0f, 0.35f));
    base->sprite = UI::BuiltInSprites::Ring();
    // SetBlocksRaycasts reaches only the area's own graphics, so the base and the knob are kept
    // out of raycasts for good.
    base->raycastTarget = false;
    const float knobSize = maxDistance * 0.8f;
    UI::Image* knob = UI::DefaultControls::CreateImage("Knob", area->transform(), Vector2(knobSize, knobSize),
                                                       Engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
    knob->sprite = UI::BuiltInSprites::Circle();
    knob->raycastTarget = false;

    auto* joystick = area->gameObject()->AddComponent<Joystick>();
    joystick->maxDistance = maxDistance;
    joystick->joy1 = Engine::Ref<UI::RectTransform>(UI::RectTransform::Of(base->gameObject()));
    joystick->joy2 = Engine::Ref<UI::RectTransform>(UI::RectTransform::Of(knob->gameObject()));
    return joystick;
}
