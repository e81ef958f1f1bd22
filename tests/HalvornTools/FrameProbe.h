#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <functional>
#include <string>
#include <utility>

namespace Tests {

// Runs code from inside the Update of the next frame, as game code would.
class FrameProbe : public Engine::Behaviour {
public:
    static FrameProbe& Create() { return *Engine::GameObject::Create("probe")->AddComponent<FrameProbe>(); }

    void RunInNextUpdate(std::function<void()> code) { pending_ = std::move(code); }

    void Update() override
    {
        if (!pending_) return;
        auto code = std::move(pending_);
        pending_ = nullptr;
        code();
    }

private:
    std::function<void()> pending_;
};

// Where in the engine's frame something happened.
struct FrameMoment {
    int frame;
    Engine::FramePhase phase;

    static FrameMoment Now() { return {Engine::Time::frameCount(), Engine::Runtime::Current().phase()}; }
    friend bool operator==(const FrameMoment&, const FrameMoment&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const FrameMoment& moment)
{
    return out << "frame " << moment.frame << " phase " << static_cast<int>(moment.phase);
}

} // namespace Tests
