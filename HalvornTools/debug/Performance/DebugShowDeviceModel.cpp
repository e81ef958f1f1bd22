#include "HalvornTools/debug/Performance/DebugShowDeviceModel.h"

#include "platform/engine/sdl/Application.h"

namespace HalvornTools::DebugTools {

void DebugShowDeviceModel::Update() { deviceModel = Engine::Application::deviceModel(); }

} // namespace HalvornTools::DebugTools
