#pragma once

#include <functional>
#include <string>

namespace HalvornTools::Share {

// Shares a text through the device's share sheet.
class ShareManager {
public:
    using OnResponse = std::function<void(bool shared)>;

    // A title that is not empty is set as both the title and the subject. With onResponse the
    // result is asked for: every answer but "not shared" counts as shared ("unknown" too).
    static void Share(const std::string& text, const std::string& title, OnResponse onResponse);
    static void Share(const std::string& text) { Share(text, std::string(), nullptr); }
    static void Share(const std::string& text, const std::string& title) { Share(text, title, nullptr); }
    static void Share(const std::string& text, OnResponse onResponse) { Share(text, std::string(), std::move(onResponse)); }

    // The in-game imitation of the share sheet (ShareNativeWindow); onResponse gets its answer.
    static void ShowEmulation(const std::string& text, const std::string& title, OnResponse onResponse);
};

} // namespace HalvornTools::Share
