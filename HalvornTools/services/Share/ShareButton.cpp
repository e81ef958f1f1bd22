/*
 * Subscribes to the Button on its own object and, on a click, passes the composed text and the
 * title to ShareManager. Without a Button the component stays silent, though OnSharePressed can
 * still be called directly.
 */
#include "HalvornTools/services/Share/ShareButton.h"

#include "HalvornTools/services/Share/ShareManager.h"
#include "HalvornTools/services/Share/ShareSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::Share {

void ShareButton::Awake()
{
    auto* button = gameObject()->GetComponent<Engine::UI::Button>();
    if (!button) return;
    Engine::Ref<ShareButton> self(this);
    click_ = button->onClick.Subscribe([self] {
        if (self) self->OnSharePressed();
    });
}

// With the text "Play this" and the link on, the result is "Play this", a line break and the link;
// an empty text still leaves the line break in front.
std::string ShareButton::sharedText() const { return addGameLink ? text + "\n" + ShareSettings::gameLink() : text; }

void ShareButton::OnSharePressed() { ShareManager::Share(sharedText(), title, nullptr); }

} // namespace HalvornTools::Share
