/*
 * Builds a debug page with a text field, a title field and a share button, and registers it as a
 * template. BuildPage fills the view's fields; AwakePlaying then subscribes to the button, and
 * each press sends the current contents of both fields to ShareManager. The outcome comes back
 * through a callback that writes it to the log.
 */
#include "HalvornTools/services/Share/ShareDebugView.h"

#include "HalvornTools/services/Share/ShareManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::Share {

namespace {

namespace EUI = Engine::UI;

const Engine::Color kLabelColor{0.95f, 0.95f, 0.95f, 1.0f};

// A row of the page: a label and a text field beside it.
EUI::InputField* LabelledInput(const char* name, Engine::Transform* parent, const std::string& label)
{
    Engine::GameObject* row = EUI::DefaultControls::CreateUIObject(name, parent, Engine::Vector2(620, 44));
    auto* layout = row->AddComponent<EUI::HorizontalLayoutGroup>();
    layout->spacing = 6;
    // Keeps the label and the field at the sizes given below: 140 and 460 plus the spacing of 6
    // make 606, which fits the row's 620.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    EUI::DefaultControls::CreateText("Label", row->transform(), label, 20, kLabelColor, EUI::TextAnchor::MiddleLeft,
                                     Engine::Vector2(140, 34));
    return EUI::DefaultControls::CreateInputField("Input", row->transform(), label, Engine::Vector2(460, 36));
}

void BuildPage(Engine::GameObject& root)
{
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(&root));
    auto* column = root.AddComponent<EUI::VerticalLayoutGroup>();
    // The column stacks its children in the order they are created: text row, title row, share
    // button.
    column->padding = {10, 10, 8, 8};
    column->spacing = 6;
    column->childForceExpandWidth = false;
    column->childForceExpandHeight = false;
    auto* page = root.AddComponent<ShareDebugView>();
    page->sharedTextInput = Engine::Ref<EUI::InputField>(LabelledInput("Text", root.transform(), "Text"));
    page->sharedTitleInput = Engine::Ref<EUI::InputField>(LabelledInput("Title", root.transform(), "Title"));
    page->shareButton = Engine::Ref<EUI::Button>(
        EUI::DefaultControls::CreateButton("Share", root.transform(), "Share", Engine::Vector2(170, 40)));
}

} // namespace

void ShareDebugView::RegisterTemplate()
{
    // Checks for the name first, so repeated calls are harmless and a template already registered
    // under it is kept.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

void ShareDebugView::AwakePlaying()
{
    // The base class does its own set-up first, and does so even when the page has no share button
    // and the method returns early.
    HLVModuleDebugPanel::AwakePlaying();
    EUI::Button* button = shareButton.Get();
    if (!button) return;
    Engine::Ref<ShareDebugView> self(this);
    // The subscription is kept in a member, and the handler goes through a Ref rather than this,
    // so a press that finds the view gone does nothing.
    share_ = button->onClick.Subscribe([self] {
        if (!self) return;
        // The fields are looked up at each press, so the latest typing is shared; a missing field
        // counts as empty text.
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
