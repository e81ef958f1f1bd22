#pragma once

#include "HalvornTools/debug/Logs/LogEntryView.h"
#include "HalvornTools/debug/Logs/LogsCapturer.h"
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <memory>
#include <vector>

namespace HalvornTools::DebugTools {

// The Logs page: the captured entries as rows, the selected one in full, and buttons that
// mail, copy or clear them.
class LogsDebugView : public HLVModuleDebugPanel {
public:
    Engine::Ref<LogEntryView> entryTemplate;
    Engine::Ref<Engine::Transform> itemsParent;
    Engine::Ref<LogEntryView> selectedView;
    Engine::Ref<Engine::UI::Text> buildInfo;
    Engine::Ref<Engine::UI::Text> systemInfo;
    Engine::Ref<Engine::UI::Text> emailingStatus;
    std::vector<Engine::Ref<LogEntryView>> views;
    // The page's buttons, wired when the page wakes (a copied template keeps no listeners).
    Engine::Ref<Engine::UI::Button> emailButton;
    Engine::Ref<Engine::UI::Button> copyButton;
    Engine::Ref<Engine::UI::Button> clearButton;

    bool wholeTab() const override { return true; }
    // Capture runs from the panel's creation on, before the page is first shown.
    void OnDebugPanelAwake() override { LogsCapturer::EnsureExists(); }
    void UpdatePlaying() override;
    std::string module() const override { return "DEBUG_LOGS"; }
    std::string tab() const override { return "Logs"; }

    static LogsCapturer& logs() { return LogsCapturer::instance(); }

    // Button handlers.
    void EmailLogs();
    void CopyAllLogs() { logs().CopyAllLogs(); }
    void ClearLogs() { logs().ClearLogs(); }
    void OnLogSelected(const std::shared_ptr<LogEntry>& log);

    void AwakePlaying() override;
    void Start() override;

    LogsDebugView() = default;
    LogsDebugView(const LogsDebugView& other) = default;

private:
    Engine::Task<> EmailLogsRoutine();
    void SetStatus(const std::string& text);
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
