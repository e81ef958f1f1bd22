#pragma once

#include "platform/engine/Behaviour.h"

namespace HalvornTools::ECSGame {

class GameRoot;

// The scene-side counterpart of the controllers: made and stepped by the game root only while
// it runs by itself (GameRunningType::Auto), after all controllers.
class ViewControllerBase : public Engine::Behaviour {
public:
    virtual void InitDefault() {}
    virtual void OnInited() {}
    virtual void OnUpdate() {}

    // The root's controller stored under class T; throws std::out_of_range when none is.
    template <class T> static T& Get();
    template <class T> static T& GetViewController();

protected:
    ViewControllerBase() = default;
    ViewControllerBase(const ViewControllerBase& other) = default;

    // The live root; throws Engine::MissingReferenceError when none lives.
    static GameRoot& root();
};

} // namespace HalvornTools::ECSGame

#include "HalvornTools/ECSGame/GameRoot.h"

namespace HalvornTools::ECSGame {

template <class T> T& ViewControllerBase::Get() { return root().Get<T>(); }
template <class T> T& ViewControllerBase::GetViewController() { return root().GetViewController<T>(); }

} // namespace HalvornTools::ECSGame
