/*
 * Shows an income number as screen labels that track a moving world object. Awake makes the labels
 * that were not supplied, Animate sets the text and the direction, and Update moves, slows and
 * fades. LateUpdate then places the labels at the object's projected position, after the frame's
 * movement. The labels sit on a shared canvas and not under this object, so OnDestroy removes them
 * explicitly.
 */
#include "game/arena/Effects/IncomeText.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

namespace UI = Engine::UI;
using Engine::Vector3;

namespace {

Engine::Transform* LabelCanvas()
{
    // Finding the canvas by name lets all income texts share one; only the first call has to
    // create it.
    if (Engine::GameObject* existing = Engine::GameObject::Find(IncomeText::kCanvasName)) return existing->transform();
    UI::Canvas* canvas = UI::DefaultControls::CreateCanvas(IncomeText::kCanvasName, Engine::Vector2(1920, 1080));
    // Over the world, under the screens.
    canvas->sortingOrder = -10;
    return canvas->transform();
}

UI::Text* MakeLabel(const std::string& name, const std::string& shown, float size, Engine::Color color)
{
    UI::Text* label = UI::DefaultControls::CreateText(name, LabelCanvas(), shown, size, color,
                                                      UI::TextAnchor::MiddleCenter, Engine::Vector2(160, 60));
    label->raycastTarget = false;
    label->wrap = false;
    return label;
}

void SetAlpha(UI::Text* label, float alpha)
{
    if (label) label->color.a = alpha;
}

} // namespace

void IncomeText::Awake()
{
    if (!text) text = Engine::Ref<UI::Text>(MakeLabel("IncomeTextLabel", "+0", 40.0f, Engine::Color::white));
    if (!multiplierBadge)
        multiplierBadge = Engine::Ref<UI::Text>(MakeLabel("IncomeTextBadge", "x2", 28.0f, Engine::Color::yellow));
    // Places the labels at once instead of leaving them where they were created until the first
    // LateUpdate.
    FollowCamera();
}

void IncomeText::Animate(int amount, bool badge)
{
    if (UI::Text* b = multiplierBadge.Get()) b->gameObject()->SetActive(badge);
    // Facing as the camera does puts the object's own up and right axes in the view plane, and
    // Update moves along those axes.
    if (Engine::Camera* camera = Engine::Camera::main()) transform()->SetRotation(camera->transform()->rotation());
    animating = true;
    // The deviation is split evenly to both sides: 160 gives an angle between -80 and 80 degrees.
    angle = Engine::Random::Shared().Range(-angleDeviation / 2.0f, angleDeviation / 2.0f);
    // Turned about the text's own forward axis, in its own frame.
    motionVector = Engine::Quaternion::AngleAxis(angle, Vector3::forward) * motionVector;
    if (UI::Text* t = text.Get()) t->text = "+" + std::to_string(amount);
    FollowCamera();
}

void IncomeText::Update()
{
    if (!animating) return;
    const float dt = Engine::Time::deltaTime();
    if (UI::Text* t = text.Get()) {
        // At a fadeVelocity of 2 an opaque label is invisible after 0.5 s, shortly before the
        // flight ends. The badge copies this alpha, so both fade in step.
        const float alpha = Engine::Mathf::MoveTowards(t->color.a, 0.0f, fadeVelocity * dt);
        SetAlpha(t, alpha);
        SetAlpha(multiplierBadge.Get(), alpha);
    }
    // Along its own axes.
    transform()->Translate(motionVector * Force * dt);
    // Force is the speed in units per second. Starting at 30 and losing 50 per second, it reaches
    // 0 after 0.6 s, having covered about 9 units.
    Force = Engine::Mathf::MoveTowards(Force, 0.0f, breakForce * dt);
    if (Force <= 0.0f) Engine::Object::Destroy(gameObject());
}

void IncomeText::LateUpdate() { FollowCamera(); }

void IncomeText::FollowCamera()
{
    Engine::Camera* camera = Engine::Camera::main();
    const Vector3 screen = camera ? camera->WorldToScreenPoint(transform()->position()) : Vector3(0, 0, -1);
    const bool visible = screen.z > 0.0f;
    if (UI::Text* t = text.Get()) {
        t->SetEnabled(visible);
        UI::RectTransform::Of(t->gameObject())->SetPosition(Vector3(screen.x, screen.y, 0));
    }
    if (UI::Text* b = multiplierBadge.Get()) {
        b->SetEnabled(visible);
        // The badge's offset of 70 is in canvas units, so it is scaled to screen pixels: a factor
        // of 0.5 gives 35 pixels and keeps the spacing in proportion to the text.
        const float scale = UI::Canvas::Of(b)->scaleFactor();
        UI::RectTransform::Of(b->gameObject())->SetPosition(Vector3(screen.x + 70.0f * scale, screen.y, 0));
    }
}

void IncomeText::OnDestroy()
{
    if (UI::Text* t = text.Get()) Engine::Object::Destroy(t->gameObject());
    if (UI::Text* b = multiplierBadge.Get()) Engine::Object::Destroy(b->gameObject());
}

Engine::Template IncomeText::Template()
{
    return Engine::Template(kTemplateName, [](Engine::GameObject& root) { root.AddComponent<IncomeText>(); });
}

} // namespace Roadix
