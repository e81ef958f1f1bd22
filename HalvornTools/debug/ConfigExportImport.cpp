/*
 * Turns the registered balance settings into one text and applies such a text back, with the file,
 * the clipboard and the page's buttons as ways in and out. Export and Import both use the order of
 * GetBalanceSettings, which pairs several objects of one class with their own blocks again. Save
 * and Copy send out what Export returns; Load and Paste feed Import, which overwrites fields in
 * place and runs the static hook after each applied block. ApplyBalanceIfComplete is stricter and
 * imports only a text whose block count equals the registered count.
 */
#include "HalvornTools/debug/ConfigExportImport.h"

#include "HalvornTools/Utils/StringUtils.h"
#include "HalvornTools/debug/ButtonBind.h"
#include "platform/engine/Files.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/reflect/Json.h"

#include <algorithm>
#include <exception>
#include <map>

namespace HalvornTools::DebugTools {

namespace {

// An empty line is the only thing that separates blocks, so the JSON of a block must not contain
// one, or it would be cut in two.
constexpr std::string_view kBlockEnd = "\n\n";
constexpr std::string_view kHeaderEnd = ":\n";

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

} // namespace

std::string ConfigExportImport::path()
{
    return Engine::Files::persistentDataPath() + "/" + kFileName;
}

std::vector<BalanceSettingsBase*> ConfigExportImport::GetBalanceSettings()
{
    std::vector<BalanceSettingsBase*> sorted = BalanceSettingsBase::instances();
    // The sort is stable: objects of the same class keep the order in which instances() lists
    // them, and Import's matching by position relies on that.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return a->ClassShortName() < b->ClassShortName();
    });
    return sorted;
}

std::string ConfigExportImport::Export()
{
    std::string text;
    for (BalanceSettingsBase* settings : GetBalanceSettings()) {
        text += settings->ClassShortName();
        text += kHeaderEnd;
        text += Reflect::ToJson(settings->DescribedAddress(), settings->Description());
        text += kBlockEnd;
    }
    return text;
}

int ConfigExportImport::GetConfigsCount(const std::optional<std::string>& text)
{
    if (StringUtils::IsNullOrEmpty(text)) return -1;
    return StringUtils::Count(*text, kBlockEnd);
}

bool ConfigExportImport::Import(const std::optional<std::string>& text)
{
    // Having nothing to apply is not a failure, so Load without a file returns true.
    if (StringUtils::IsNullOrEmpty(text)) return true;
    std::string remaining = StringUtils::ToLf(*text);
    // A last block whose ending was trimmed still gets its end mark. A text ending in "}\n"
    // becomes "}\n\n\n"; the line feed left over forms a blank block, which is skipped.
    if (!remaining.ends_with(kBlockEnd)) remaining += kBlockEnd;

    // Objects of each class in the sorted order; the k-th block of a class goes to the k-th.
    std::map<std::string, std::vector<Engine::Ref<BalanceSettingsBase>>> byClass;
    for (BalanceSettingsBase* settings : GetBalanceSettings())
        byClass[settings->ClassShortName()].emplace_back(settings);
    std::map<std::string, std::size_t> used;

    bool allApplied = true;
    std::size_t start = 0;
    // Blank blocks are counted too, so the number in an error line is the position among all
    // pieces of the text.
    for (int blockNumber = 1; start < remaining.size(); ++blockNumber) {
        // For "A:\n{}\n\n" the end is found at 5, the block is the first 6 characters and the next
        // one starts at 7.
        std::size_t end = remaining.find(kBlockEnd, start);
        if (end == std::string::npos) end = remaining.size();
        // The block keeps the line feed that ends its JSON line.
        std::string_view block(remaining.data() + start, std::min(end + 1, remaining.size()) - start);
        start = end + kBlockEnd.size();
        if (IsBlank(block)) continue;

        const std::size_t header = block.find(kHeaderEnd);
        if (header == std::string_view::npos) {
            Engine::Debug::LogError(Engine::Format("Balance text: block {0} has no \"Name:\" header line; skipped",
                                                   blockNumber));
            allApplied = false;
            continue;
        }
        // Stray blank lines between blocks (a hand-edited text) belong to no name.
        std::string_view nameText = block.substr(0, header);
        const std::size_t nameStart = nameText.find_first_not_of(" \t\n");
        nameText = nameStart == std::string_view::npos ? std::string_view() : nameText.substr(nameStart);
        // For an empty name find_last_not_of gives npos, and npos + 1 wraps to 0, so the name
        // stays empty and is reported below as matching no class.
        nameText = nameText.substr(0, nameText.find_last_not_of(" \t") + 1);
        const std::string className(nameText);
        const std::string_view json = block.substr(header + kHeaderEnd.size());

        auto objects = byClass.find(className);
        std::size_t& index = used[className];
        if (objects == byClass.end() || index >= objects->second.size()) {
            Engine::Debug::LogError(Engine::Format(
                "Balance text: block {0} names {1}, but no more balance settings of that class are registered; skipped",
                blockNumber, className));
            allApplied = false;
            continue;
        }
        // The index moves on before the JSON is read, so an unreadable block still uses up its
        // object. With two objects of one class and a broken first block, the second block still
        // reaches the second object.
        BalanceSettingsBase* target = objects->second[index++].Get();
        if (!target) continue; // destroyed while an earlier block was applied
        std::string error;
        if (!Reflect::TryFromJsonOverwrite(target->DescribedAddress(), target->Description(), json, &error)) {
            Engine::Debug::LogError(
                Engine::Format("Balance text: block {0} ({1}) cannot be read: {2}; skipped", blockNumber, className, error));
            allApplied = false;
            continue;
        }
        if (onBlockApplied_) onBlockApplied_();
    }
    return allApplied;
}

std::optional<std::string> ConfigExportImport::TryReadFile()
{
    const std::string file = path();
    if (!Engine::Files::Exists(file)) return std::nullopt;
    // The file can vanish or be locked after the Exists test; such a failure ends up the same for
    // the caller as having no file.
    try {
        return Engine::Files::ReadAllText(file);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Cannot read the balance file {0}: {1}", file, e.what()));
        return std::nullopt;
    }
}

bool ConfigExportImport::Save()
{
    const std::string file = path();
    try {
        Engine::Files::WriteAllText(file, Export());
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Cannot write the balance file {0}: {1}", file, e.what()));
        return false;
    }
}

bool ConfigExportImport::Load()
{
    return Import(TryReadFile());
}

bool ConfigExportImport::Copy()
{
    if (Engine::Clipboard::SetText(Export())) return true;
    Engine::Debug::LogError("Cannot put the balance text on the clipboard");
    return false;
}

bool ConfigExportImport::Paste()
{
    return Import(StringUtils::PasteFromClipboard());
}

void ConfigExportImport::ClearSave()
{
    try {
        Engine::Files::Delete(path());
    } catch (const std::exception& e) {
        Engine::Debug::LogError(Engine::Format("Cannot delete the balance file: {0}", e.what()));
    }
}

bool ConfigExportImport::saveExists()
{
    return Engine::Files::Exists(path());
}

void ConfigExportImport::Awake()
{
    subscriptions_ += BindButton(saveButton, *this, &ConfigExportImport::OnSavePressed);
    subscriptions_ += BindButton(loadButton, *this, &ConfigExportImport::OnLoadPressed);
    subscriptions_ += BindButton(copyButton, *this, &ConfigExportImport::OnCopyPressed);
    subscriptions_ += BindButton(pasteButton, *this, &ConfigExportImport::OnApplyFromClipboardPressed);
    subscriptions_ += BindButton(clearSaveButton, *this, &ConfigExportImport::OnClearSavePressed);
}

void ConfigExportImport::SetOnBlockApplied(std::function<void()> action)
{
    // There is a single slot: a later call replaces the earlier action, and an empty function
    // turns the hook off.
    onBlockApplied_ = std::move(action);
}

namespace Detail {

std::optional<std::string> ReadBalanceFile()
{
    return ConfigExportImport::TryReadFile();
}

void ApplyBalanceIfComplete(const std::optional<std::string>& text)
{
    if (StringUtils::IsNullOrEmpty(text)) return;
    // Carriage returns would hide the block ends of a file saved with CR LF line ends.
    if (ConfigExportImport::GetConfigsCount(StringUtils::ToLf(*text)) == BalanceSettingsBase::registeredCount())
        ConfigExportImport::Import(text);
}

} // namespace Detail

} // namespace HalvornTools::DebugTools
