#pragma once

#include "game/meta/Skins/UIGarageColorRepository.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <memory>

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class Button;
class Image;
class Sprite;
}

namespace Roadix {

// One paint colour of the garage: a swatch that is framed while selected, covered while the
// shown skin does not own it, and marked when the colour is an elite one.
class PaintingCell : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<Engine::GameObject> lockImage;
    Engine::Ref<Engine::GameObject> selectedFrameImage;
    // Shown on colours with a texture of their own.
    Engine::Ref<Engine::GameObject> eliteMark;
    std::shared_ptr<Engine::UI::Sprite> defaultSprite;
    bool locked = false;
    int Index = 0;
    UIGarageColorRepository::CarColor CarColor;
    Engine::Event<PaintingCell&> OnClick;

    void SetCarColor(const UIGarageColorRepository::CarColor& color);
    void SetEliteColor(std::shared_ptr<Engine::UI::Sprite> skinIcon);
    void Select();
    void Unselect();
    void Lock();
    void Unlock();
    bool selected() const;

    // A swatch of the given size under parent, its button raising OnClick.
    static PaintingCell* Create(Engine::Transform* parent, int index, float size);

private:
    Engine::Subscription click_;
};

} // namespace Roadix
