#pragma once

#include "HalvornTools/debug/BalanceSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// The balance text: every registered balance-settings object as one block, sorted by class
// short name:
//
//   CarBalance:
//   {"speed":5,"turn":2.5}
//   <empty line>
//
// It goes to and comes from the clipboard or the file "SaveBalance.dat" in the persistent
// data folder. Blocks are matched to objects by the class name that heads them, so a file
// saved before a class was added or removed still applies to the classes it names.
class ConfigExportImport : public Engine::Behaviour {
public:
    // Requests of the editor's edit mode; a running game has no edit mode and ignores them.
    bool save = false;
    bool load = false;
    bool copy = false;
    bool paste = false;
    bool clear = false;

    // The Config page's buttons; each runs its handler below (any of them may be missing).
    Engine::Ref<Engine::UI::Button> saveButton;
    Engine::Ref<Engine::UI::Button> loadButton;
    Engine::Ref<Engine::UI::Button> copyButton;
    Engine::Ref<Engine::UI::Button> pasteButton;
    Engine::Ref<Engine::UI::Button> clearSaveButton;

    static constexpr const char* kFileName = "SaveBalance.dat";

    // The persistent data folder followed by "/SaveBalance.dat".
    static std::string path();

    // The registered objects (gone ones dropped), sorted in place by class short name.
    static std::vector<BalanceSettingsBase*> GetBalanceSettings();

    static std::string Export();
    // -1 for an absent or empty text, else the occurrences of "\n\n" (overlapping ones count).
    static int GetConfigsCount(const std::optional<std::string>& text);
    // Overwrites each object's fields from the block that names its class (the k-th block of a
    // class goes to the k-th object of that class); fields a block does not name keep their
    // values. Blocks that name no registered object, lack their header line or hold JSON that
    // cannot be read are skipped with an error line. True when every block was applied.
    static bool Import(const std::optional<std::string>& text);

    // The file's whole text; none when there is no file (or it cannot be read: logged).
    static std::optional<std::string> TryReadFile();
    // Writes Export() to the file, replacing it atomically. False (logged) when it fails.
    static bool Save();
    static bool Load();
    static bool Copy();
    // Imports the clipboard's text; nothing when there is none.
    static bool Paste();
    static void ClearSave();
    static bool saveExists();

    // Runs after each block applied (the config editor re-reads its rows with it).
    static void SetOnBlockApplied(std::function<void()> action);

    void OnSavePressed() { Save(); }
    void OnLoadPressed() { Load(); }
    void OnCopyPressed() { Copy(); }
    void OnClearSavePressed() { ClearSave(); }
    void OnApplyFromClipboardPressed() { Paste(); }

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
    static inline std::function<void()> onBlockApplied_;
};

} // namespace HalvornTools::DebugTools
