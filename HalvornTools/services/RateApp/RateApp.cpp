/*
 * Builds a market link from the application's identifier and asks the platform to open it; a
 * failure is only logged, so callers of Open are not told.
 */
#include "HalvornTools/services/RateApp/RateApp.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Application.h"

namespace HalvornTools::RateApp {

std::string RateApp::storeLink() { return "market://details?id=" + Engine::Application::identifier(); }

void RateApp::Open()
{
    const std::string link = storeLink();
    if (!Engine::Application::OpenURL(link)) Engine::Debug::LogWarning("Could not open the store page " + link);
}

} // namespace HalvornTools::RateApp
