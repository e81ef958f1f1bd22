/*
 * Builds the page of switches and ties each one to the arena's state. BuildPage, registered as a
 * template, creates the toggles; AwakePlaying subscribes a handler to each, and OnEnablePlaying
 * copies the current state back into them. The handlers write flags in the shared
 * OptimizationSettings or act directly on the counter, the car speed, the camera and the shadow
 * quality. Settings and camera are looked up on each use and may be absent.
 */
#include "game/arena/Debug/OptimizationDebug.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Toggle.h"

namespace Roadix {

namespace EUI = Engine::UI;
namespace Layout = HalvornTools::DebugTools::PageLayout;

namespace {

EUI::Toggle* Switch(Engine::GameObject& root, const std::string& name, const std::string& label)
{
    Engine::GameObject* row = Layout::Row(name + "Row", root.transform());
    EUI::Toggle* toggle = EUI::DefaultControls::CreateToggle(name, row->transform(), label, Engine::Vector2(420, 36));
    // Only a starting position, set silently; OnEnablePlaying puts in the real one.
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

void BuildPage(Engine::GameObject& root)
{
    Layout::Column(root);
    auto* page = root.AddComponent<OptimizationDebug>();
    page->showFpsToggle = Switch(root, "ShowFps", "show fps");
    page->stopAllMotionsToggle = Switch(root, "StopAllMotions", "stop all motions");
    // Despite the member's name, on means that all cars are drawn: the handler writes this value
    // to drawAllCars unchanged.
    page->dontDrawBodyToggle = Switch(root, "DrawAllCars", "draw all cars (no visibility test)");
    page->disableBonusManagerToggle = Switch(root, "DisableBonusManager", "disable bonus manager");
    page->disableCollisionEngineToggle = Switch(root, "DisableCollisionEngine", "disable collision engine");
    page->lowGraphicsMode = Switch(root, "LowGraphicsMode", "low graphics mode (720 lines)");
    page->shadowsOff = Switch(root, "ShadowsOff", "shadows off");
}

// Null when there is no camera, so callers test the result.
PlayerCamera* Camera() { return PlayerCamera::instance().Get(); }

} // namespace

void OptimizationDebug::RegisterTemplate()
{
    // A repeated call finds the name taken and keeps the first registration.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

// Gives null both when there is no Settings instance and when its optimization reference is empty;
// callers must test for it.
OptimizationSettings* OptimizationDebug::Optimization()
{
    Settings* settings = Settings::instance().Get();
    return settings ? settings->optimizationSettings.Get() : nullptr;
}

void OptimizationDebug::AwakePlaying()
{
    DebugPanelItemView::AwakePlaying();
    Engine::Ref<OptimizationDebug> self(this);
    // Ties one toggle to one member handler. An empty toggle is skipped silently, so the
    // references must be filled in before this runs. The subscription is kept in toggleEvents_,
    // and the callback checks its reference to the page before calling into it.
    auto bind = [&](const Engine::Ref<EUI::Toggle>& toggle, void (OptimizationDebug::*handler)(bool)) {
        if (EUI::Toggle* t = toggle.Get())
            toggleEvents_ += t->onValueChanged.Subscribe([self, handler](bool value) {
                if (self) (self.Get()->*handler)(value);
            });
    };
    bind(showFpsToggle, &OptimizationDebug::ShowFpsToggleValueChanged);
    bind(stopAllMotionsToggle, &OptimizationDebug::StopAllMotionsToggleValueChanged);
    bind(dontDrawBodyToggle, &OptimizationDebug::DontDrawBodyToggleValueChanged);
    bind(disableBonusManagerToggle, &OptimizationDebug::DisableBonusManagerToggleValueChanged);
    bind(disableCollisionEngineToggle, &OptimizationDebug::DisableCollisionEngineToggleValueChanged);
    bind(lowGraphicsMode, &OptimizationDebug::LowGraphicsModeValueChanged);
    bind(shadowsOff, &OptimizationDebug::ShadowsOffValueChanged);
}

void OptimizationDebug::OnEnablePlaying()
{
    DebugPanelItemView::OnEnablePlaying();
    const OptimizationSettings* o = Optimization();
    if (!o) return;
    // Sets a toggle without raising its event. With the event, merely opening the page would run
    // the handlers: with shadows already off, ShadowsOffValueChanged would save Disable as the
    // quality to bring back.
    auto show = [](const Engine::Ref<EUI::Toggle>& toggle, bool value) {
        if (EUI::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(value);
    };
    // Reads the object's own active flag, the same one ShowFpsToggleValueChanged sets; a missing
    // counter shows as off.
    const Engine::GameObject* fps = o->fpsCounter.Get();
    show(showFpsToggle, fps && fps->activeSelf());
    show(stopAllMotionsToggle, o->stopAllMotions);
    show(dontDrawBodyToggle, o->drawAllCars);
    show(disableBonusManagerToggle, o->disableBonusManager);
    show(disableCollisionEngineToggle, o->disableCollisionEngine);
    show(lowGraphicsMode, o->lowGraphicsMode);
    // Shadows have no flag in the settings, so the switch is derived from the engine's current
    // quality.
    show(shadowsOff, Engine::QualitySettings::shadows() == Engine::ShadowQuality::Disable);
}

void OptimizationDebug::ShowFpsToggleValueChanged(bool value)
{
    OptimizationSettings* o = Optimization();
    if (Engine::GameObject* fps = o ? o->fpsCounter.Get() : nullptr) fps->SetActive(value);
}

// Stops the cars by setting their shared move speed to 0 and keeps the old value in tempSpeed.
// From a speed of 5, on saves 5 and writes 0, a second on changes neither, and off writes 5 back.
void OptimizationDebug::StopAllMotionsToggleValueChanged(bool value)
{
    OptimizationSettings* o = Optimization();
    Settings* settings = Settings::instance().Get();
    CarSettings* cars = settings ? settings->carSettings.Get() : nullptr;
    // Without the settings there is no record of the previous state, so neither the speed nor the
    // camera is touched.
    if (!o) return;
    // Only a real change saves or restores the speed: a repeated on would save the stopped
    // speed, and an off that follows no on would restore a speed never saved.
    const bool wasStopped = o->stopAllMotions;
    o->stopAllMotions = value;
    if (value && !wasStopped) {
        if (cars) {
            tempSpeed = cars->MoveSpeed;
            cars->MoveSpeed = 0;
        }
    } else if (!value && wasStopped) {
        if (cars) cars->MoveSpeed = tempSpeed;
    }
    // Follows the switch on every call, not just on a change.
    if (PlayerCamera* camera = Camera()) camera->SetEnabled(!value);
}

void OptimizationDebug::DontDrawBodyToggleValueChanged(bool value)
{
    if (OptimizationSettings* o = Optimization()) o->drawAllCars = value;
}

void OptimizationDebug::DisableBonusManagerToggleValueChanged(bool value)
{
    if (OptimizationSettings* o = Optimization()) o->disableBonusManager = value;
}

void OptimizationDebug::DisableCollisionEngineToggleValueChanged(bool value)
{
    if (OptimizationSettings* o = Optimization()) o->disableCollisionEngine = value;
}

// Records the flag and switches the camera independently, so either one may be missing. The camera
// call takes the opposite sense: low graphics on passes false.
void OptimizationDebug::LowGraphicsModeValueChanged(bool value)
{
    if (OptimizationSettings* o = Optimization()) o->lowGraphicsMode = value;
    if (PlayerCamera* camera = Camera()) camera->SetCameraResolution(!value);
}

void OptimizationDebug::ShadowsOffValueChanged(bool value)
{
    if (value) {
        // The quality must be read before the next line overwrites it.
        shadowQualityTemp = Engine::QualitySettings::shadows();
        Engine::QualitySettings::SetShadows(Engine::ShadowQuality::Disable);
    } else {
        Engine::QualitySettings::SetShadows(shadowQualityTemp);
    }
}

} // namespace Roadix
