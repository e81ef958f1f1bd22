#pragma once

#include "game/arena/Car/ISteeringInput.h"
#include "game/arena/Input/JoystickTouches.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Graphic;
class RectTransform;
struct PointerEventData;
}

// The arena's floating stick on a screen-space touch area of the HUD (the game's own class,
// not the toolkit's joystick). A drag that begins anywhere on the area puts the base (joy1)
// under the finger, or keeps it at fixedPosition when isFixed; the knob (joy2) follows the
// finger up to maxDistance from the base, and the knob's offset is the steering direction.
// While a drag runs, any other touch that begins switches acceleration on until it ends; on
// a desktop the space key and the right mouse button stand in for that second finger.
// Positions are anchored positions inside the area's own rect.
class Joystick : public Engine::Behaviour,
                 public Engine::UI::IBeginDragHandler,
                 public Engine::UI::IEndDragHandler,
                 public Engine::UI::IDragHandler,
                 public Roadix::ISteeringInput {
public:
    bool isFixed = false;
    Engine::Vector2 fixedPosition;
    // Largest distance of the knob from the base, in the area's units.
    float maxDistance = 100.0f;
    Engine::Ref<Engine::UI::RectTransform> joy1;
    Engine::Ref<Engine::UI::RectTransform> joy2;
    // A drag is running.
    bool active = false;
    // Finger id of the touch that accelerates; -1 = none.
    int accTouchId = -1;
    // Acceleration is requested.
    bool secondTapActive = false;

    // Knob position minus base position while dragging, else zero; at most maxDistance long.
    Engine::Vector2 GetDir() const override;
    // What the player's car reads for acceleration.
    bool AccelerateRequested() const override { return secondTapActive; }
    void Show();
    // Hides the stick and forgets any drag and acceleration.
    void Hide();
    void EndDrag();

    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // A stick covering the parent rect (a HUD canvas) with generated base and knob images.
    static Joystick* Create(Engine::Transform* parent, float maxDistance = 100.0f);

private:
    Engine::Vector2 LocalPoint(const Engine::UI::PointerEventData& eventData, bool pressCamera) const;
    void SetBlocksRaycasts(bool blocks);
    void ScanSecondTouch();
    void ResetAll();
    int DragTouchId() const;

    // The pointer that drives the drag, so its own touch never counts as the second one.
    int dragPointerId_ = 0;
    Roadix::JoystickTouches touches_;
};
