/*
 * Builds the minimap's camera and its HUD panel, joined by a render target, and puts marks where
 * cars died. Marks come from deadCarMarkerFactory, which starts with the plain template and is
 * replaced by Inject with a version that goes through the container. The camera has to exist
 * before the panel, because Create sets its targetTexture.
 */
#include "game/arena/Camera/MiniMap.h"

#include "game/arena/Car/ICar.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

namespace Roadix {

namespace {

MinimapDeadCarMarker* FromTemplate(Di::Container* container)
{
    // The group is looked up by name on each call, so a missing group is made again, while the
    // template itself is built once and reused.
    Engine::GameObject* group = Engine::GameObject::Find(MiniMap::kMarkersGroup);
    if (!group) group = Engine::GameObject::Create(MiniMap::kMarkersGroup);
    static const Engine::Template source = MinimapDeadCarMarker::Template();
    Engine::GameObject* mark =
        container ? container->InstantiateTemplate(source, group->transform()) : source.Instantiate(group->transform());
    return mark ? mark->GetComponent<MinimapDeadCarMarker>() : nullptr;
}

} // namespace

MiniMap::MiniMap() : deadCarMarkerFactory([] { return FromTemplate(nullptr); }) {}

void MiniMap::Inject(Di::Container& container)
{
    // The lambdas hold a pointer to the factory or a reference to the container, so these must
    // outlive the last mark made here.
    if (auto* factory = container.TryResolve<MinimapDeadCarMarker::Factory>())
        deadCarMarkerFactory = [factory] { return factory->Create(); };
    else
        deadCarMarkerFactory = [&container] { return FromTemplate(&container); };
}

void MiniMap::Show() { gameObject()->SetActive(true); }

void MiniMap::Hide() { gameObject()->SetActive(false); }

MinimapDeadCarMarker* MiniMap::CreateDeadCarMarker(ICar* car)
{
    if (!car || !deadCarMarkerFactory) return nullptr;
    MinimapDeadCarMarker* mark = deadCarMarkerFactory();
    if (!mark) return nullptr;
    Engine::Transform* t = mark->transform();
    const Engine::Vector3 head = car->GetPosition();
    // The mark keeps the height its template gave it; the car's own y is ignored.
    t->SetPosition(Engine::Vector3(head.x, t->position().y, head.z));
    return mark;
}

Engine::Camera* MiniMap::CreateCamera(float mapHalfWidth)
{
    Engine::GameObject* object = Engine::GameObject::Create("MinimapCamera");
    object->transform()->SetPosition(Engine::Vector3(0, 300, 0));
    // A pitch of 90 degrees turns the view straight down. From height 300, the far plane of 600
    // reaches 300 units below zero.
    object->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    // The orthographic size is half the visible height: 100 shows 200 units, and as many across on
    // the square target of Create.
    camera->orthographicSize = mapHalfWidth;
    camera->farClipPlane = 600.0f;
    // Before the main camera, so its picture is ready when the HUD shows it.
    camera->depth = -10.0f;
    camera->clearColor = Engine::Color(0.08f, 0.10f, 0.12f, 1.0f);
    return camera;
}

MiniMap* MiniMap::Create(Engine::Transform* hud, Engine::Camera* minimapCamera, float size)
{
    namespace UI = Engine::UI;
    UI::Image* frame = UI::DefaultControls::CreateImage("MiniMap", hud, Engine::Vector2(size + 8, size + 8),
                                                        Engine::Color(0, 0, 0, 0.6f));
    frame->raycastTarget = false;
    UI::RectTransform* rect = UI::RectTransform::Of(frame->gameObject());
    rect->SetAnchors(Engine::Vector2(1, 1), Engine::Vector2(1, 1));
    // With the pivot in the same corner as the anchors, the offset below is measured from the
    // panel's own top-right corner.
    rect->SetPivot(Engine::Vector2(1, 1));
    // Below the play and pause button of the top-right corner.
    rect->SetAnchoredPosition(Engine::Vector2(-12, -76));

    Engine::GameObject* viewObject = UI::DefaultControls::CreateUIObject("View", frame->transform(),
                                                                         Engine::Vector2(size, size));
    auto* view = viewObject->AddComponent<UI::RawImage>();
    view->raycastTarget = false;
    // Without a window or a camera the panel is still made, but its view gets no texture.
    if (Engine::Window* window = Engine::Window::Current(); window && minimapCamera) {
        const int pixels = static_cast<int>(size);
        auto target = Engine::Texture::CreateRenderTarget(*window, pixels, pixels);
        minimapCamera->targetTexture = target;
        view->texture = target;
    }
    return frame->gameObject()->AddComponent<MiniMap>();
}

} // namespace Roadix
