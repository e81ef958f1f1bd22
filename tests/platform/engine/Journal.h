#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Tests {

// Lines of what happened, in order ("A.Awake", "B.Update@2").
using Journal = std::vector<std::string>;

// Writes every hook to a journal as "<label>.<Hook>"; per-frame hooks add "@<frame>".
// throwIn names a hook that throws after being journaled.
class Recorder : public Engine::Behaviour {
public:
    Recorder() = default;
    Recorder(Journal* journal, std::string label, std::string throwIn = {})
        : journal(journal), label(std::move(label)), throwIn(std::move(throwIn))
    {
    }

    Journal* journal = nullptr;
    std::string label;
    std::string throwIn;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate", true); }
    void Update() override { Note("Update", true); }
    void LateUpdate() override { Note("LateUpdate", true); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

protected:
    void Note(const std::string& hook, bool withFrame = false)
    {
        if (journal) {
            std::string line = label + "." + hook;
            if (withFrame) line += "@" + std::to_string(Engine::Time::frameCount());
            journal->push_back(line);
        }
        if (hook == throwIn) throw std::runtime_error(label + " fails in " + hook);
    }
};

} // namespace Tests
