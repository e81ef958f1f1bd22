#include "HalvornTools/Settings/SettingsCustomization.h"

#include "HalvornTools/Settings/SettingsModuleSettings.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools {

void SettingsCustomization::Customize()
{
    const SettingsModuleSettings& settings = SettingsModuleSettings::instance();
    SetFont(header.Get(), settings.headerFont);
    SetFont(info.Get(), settings.infoFont);
    for (const auto& caption : captions) SetFont(caption.Get(), settings.captionFont);
    SetPic(window.Get(), settings.windowPic);
    SetPic(cross.Get(), settings.crossPic);
    for (const auto& image : ons) SetPic(image.Get(), settings.onPic);
    for (const auto& image : offs) SetPic(image.Get(), settings.offPic);
    for (const auto& image : stars) SetPic(image.Get(), settings.starsPic);
}

} // namespace HalvornTools
