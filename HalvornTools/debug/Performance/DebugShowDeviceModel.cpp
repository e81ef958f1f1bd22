/*
 * Copies the device model into the public field on every update, and into the label if there is
 * one.
 */
#include "HalvornTools/debug/Performance/DebugShowDeviceModel.h"

#include "platform/engine/sdl/Application.h"

namespace HalvornTools::DebugTools {

void DebugShowDeviceModel::Update()
{
    deviceModel = Engine::Application::deviceModel();
    if (Engine::UI::Text* label = text.Get()) label->text = deviceModel;
}

} // namespace HalvornTools::DebugTools
