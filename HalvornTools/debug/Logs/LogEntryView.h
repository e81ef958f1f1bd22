#pragma once

#include "HalvornTools/debug/Logs/LogEntry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <functional>
#include <memory>

namespace HalvornTools::DebugTools {

// A row of the log list, also the full view of the selected entry.
class LogEntryView : public Engine::Behaviour {
public:
    using SelectedCallback = std::function<void(const std::shared_ptr<LogEntry>&)>;

    Engine::Ref<Engine::UI::Text> message;
    Engine::Ref<Engine::UI::Text> stacktrace;
    Engine::Ref<Engine::GameObject> generalErrorParent;
    Engine::Ref<Engine::GameObject> selectedParent;
    SelectedCallback onSelected;
    // Wired when the row wakes.
    Engine::Ref<Engine::UI::Button> copyButton;
    Engine::Ref<Engine::UI::Button> selectButton;

    const std::shared_ptr<LogEntry>& log() const { return log_; }
    void SetLog(std::shared_ptr<LogEntry> log) { log_ = std::move(log); }

    void Show(std::shared_ptr<LogEntry> log, SelectedCallback onSelected);
    void SetSelected(bool selected);
    // Handlers of the row's copy and select buttons.
    void OnCopyPressed();
    void OnSelected();

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
    std::shared_ptr<LogEntry> log_;
};

} // namespace HalvornTools::DebugTools
