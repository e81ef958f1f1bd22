#include "HalvornTools/services/Internet/InternetProgressView.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ui/Image.h"

#include <cmath>

namespace HalvornTools::Internet {

void InternetProgressView::Update()
{
    Engine::UI::Image* image = pic.Get();
    if (!image) return;
    const float dt = Engine::Time::unscaledDeltaTime();
    Engine::Transform* t = image->transform();
    t->SetLocalRotation(t->localRotation() * Engine::Quaternion::AngleAxis(dt * speed1, Engine::Vector3(0, 0, 1)));
    float fill = std::fmod(image->fillAmount + dt * speed2 / 360.0f, 1.0f);
    if (fill < 0) fill += 1.0f;
    image->fillAmount = fill;
}

} // namespace HalvornTools::Internet
