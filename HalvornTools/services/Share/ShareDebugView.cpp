#include "HalvornTools/services/Share/ShareDebugView.h"

#include "HalvornTools/debug/Logs/DebugPageLayout.h"
#include "HalvornTools/services/Share/ShareManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/InputField.h"

namespace HalvornTools::Share {

namespace {

namespace EUI = Engine::UI;
namespace Layout = DebugTools::PageLayout;

EUI::InputField* LabelledInput(const char* name, Engine::Transform* parent, const std::string& label)
{
    Engine::GameObject* row = Layout::Row(name, parent);
    Layout::Label("Label", row->transform(), label, Engine::Vector2(140, 34));
    return EUI::DefaultControls::CreateInputField("Input", row->transform(), label, Engine::Vector2(460, 36));
}

void BuildPage(Engine::GameObject& root)
{
    Layout::Column(root);
    auto* page = root.AddComponent<ShareDebugView>();
    page->sharedTextInput = Engine::Ref<EUI::InputField>(LabelledInput("Text", root.transform(), "Text"));
    page->sharedTitleInput = Engine::Ref<EUI::InputField>(LabelledInput("Title", root.transform(), "Title"));
    page->shareButton = Engine::Ref<EUI::Button>(Layout::Button("Share", root.transform(), "Share"));
}

} // namespace

void ShareDebugView::RegisterTemplate()
{
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

void ShareDebugView::AwakePlaying()
{
    HLVModuleDebugPanel::AwakePlaying();
    EUI::Button* button = shareButton.Get();
    if (!button) return;
    Engine::Ref<ShareDebugView> self(this);
    share_ = button->onClick.Subscribe([self] {
        if (!self) return;
        const EUI::InputField* text = self->sharedTextInput.Get();
        const EUI::InputField* title = self->sharedTitleInput.Get();
        ShareManager::Share(text ? text->text() : std::string(), title ? title->text() : std::string(),
                            [](bool shared) {
                                Engine::Debug::LogFormat("'share' called from debug panel, result = {0}",
                                                         shared ? "True" : "False");
                            });
    });
}

} // namespace HalvornTools::Share
