/*
 * Copies the light's yaw into the shared settings at start, then writes the settings' angle back
 * to the transform each frame. Both steps do nothing while the settings are absent.
 */
#include "game/arena/Effects/SunRotation.h"

#include "platform/di/Container.h"
#include "platform/engine/Transform.h"

namespace Roadix {

void SunRotation::Inject(Di::Container& container) { settings = Engine::Ref<Settings>(&container.Resolve<Settings>()); }

GeneralSettings* SunRotation::General() const
{
    const Settings* s = settings.Get();
    return s ? s->generalSettings.Get() : nullptr;
}

void SunRotation::Start()
{
    // The cast drops the fraction: a yaw of 45.7 is stored as 45, and Update then turns the light
    // to 45.
    if (GeneralSettings* general = General())
        general->sunAngle = static_cast<int>(transform()->eulerAngles().y);
}

void SunRotation::Update()
{
    GeneralSettings* general = General();
    if (!general) return;
    const Engine::Vector3 e = transform()->eulerAngles();
    transform()->SetEulerAngles(Engine::Vector3(e.x, static_cast<float>(general->sunAngle), e.z));
}

} // namespace Roadix
