#pragma once

#include "platform/sdk/share/ShareResult.h"

#include <functional>
#include <optional>
#include <string>

namespace Sdk::Share {

// The share sheet of the desktop: the text goes to the clipboard, and a short message says so
// (ShareToast). Whether it was then pasted anywhere cannot be known, so the result is Unknown.
// When the clipboard refuses the text (no video subsystem, for one) the result is NotShared
// and the message says that instead.
class NativeShare {
public:
    using Callback = std::function<void(ShareResult result, const std::string& shareTarget)>;

    static constexpr const char* kCopiedMessage = "Copied to the clipboard";
    static constexpr const char* kNotCopiedMessage = "Could not copy to the clipboard";
    // The target reported with the result.
    static constexpr const char* kClipboardTarget = "clipboard";

    NativeShare& SetText(std::string text);
    NativeShare& SetTitle(std::string title);
    NativeShare& SetSubject(std::string subject);
    // Called once, at once, when Share has finished.
    NativeShare& SetCallback(Callback callback);

    const std::string& text() const { return text_; }
    const std::string& title() const { return title_; }
    const std::string& subject() const { return subject_; }

    void Share();

    // The last request shared, without its callback (what a test of a caller looks at).
    static const std::optional<NativeShare>& lastShared();

private:
    std::string text_;
    std::string title_;
    std::string subject_;
    Callback callback_;

    static std::optional<NativeShare>& Last();
};

} // namespace Sdk::Share
