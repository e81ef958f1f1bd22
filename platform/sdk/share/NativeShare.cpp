/*
 * Collects a request through chained setters; Share then records it, copies the text, shows the
 * toast and calls back, all before it returns. Only the text goes to the clipboard, while title
 * and subject are just kept with the request.
 */
#include "platform/sdk/share/NativeShare.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/sdk/share/ShareToast.h"

namespace Sdk::Share {

NativeShare& NativeShare::SetText(std::string text)
{
    text_ = std::move(text);
    return *this;
}

NativeShare& NativeShare::SetTitle(std::string title)
{
    title_ = std::move(title);
    return *this;
}

NativeShare& NativeShare::SetSubject(std::string subject)
{
    subject_ = std::move(subject);
    return *this;
}

NativeShare& NativeShare::SetCallback(Callback callback)
{
    callback_ = std::move(callback);
    return *this;
}

std::optional<NativeShare>& NativeShare::Last()
{
    static std::optional<NativeShare> last;
    return last;
}

const std::optional<NativeShare>& NativeShare::lastShared() { return Last(); }

void NativeShare::Share()
{
    Last() = *this;
    // Only the stored copy loses its callback, so the static does not keep alive what the callback
    // captured; this object's own is still called below.
    Last()->callback_ = nullptr;
    const bool copied = Engine::Clipboard::SetText(text_);
    if (!copied) Engine::Debug::LogWarning("Sharing: the clipboard did not take the text");
    ShareToast::Show(copied ? kCopiedMessage : kNotCopiedMessage);
    if (callback_) callback_(copied ? ShareResult::Unknown : ShareResult::NotShared, kClipboardTarget);
}

} // namespace Sdk::Share
