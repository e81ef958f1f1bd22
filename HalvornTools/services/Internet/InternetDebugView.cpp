/*
 * Builds and runs the debug page that edits the simulated internet delay. The registered template
 * calls BuildPage, which lays out the row and hands the input field to the view. When the view is
 * enabled it shows the current setting and subscribes to the field, and each edit then passes
 * through ParseDelay into HLVSettings.
 */
#include "HalvornTools/services/Internet/InternetDebugView.h"

#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/InputField.h"

#include <cmath>
#include <string>

namespace HalvornTools::Internet {

namespace {

// The invariant number parse; a delay that is not finite would switch the delay off or on for ever.
bool ParseDelay(const std::string& text, float& value)
{
    float parsed = 0;
    // The output is written only on success, so a rejected text leaves the caller's value alone.
    if (!InvariantNumbers::TryParseFloat(text, parsed) || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

void BuildPage(Engine::GameObject& root)
{
    namespace Layout = DebugTools::PageLayout;
    Layout::Column(root);
    auto* view = root.AddComponent<InternetDebugView>();
    // The view has to receive this field: without it, both of its handlers return early.
    Engine::GameObject* row = Layout::Row("Delay", root.transform());
    Layout::Label("Title", row->transform(), "simulated internet delay, s", Engine::Vector2(360, 34));
    view->input = Engine::UI::DefaultControls::CreateInputField("Input", row->transform(), "seconds",
                                                                Engine::Vector2(200, 36));
    view->input->contentType = Engine::UI::InputField::ContentType::DecimalNumber;
}

} // namespace

void InternetDebugView::OnEnablePlaying()
{
    DebugPanelItemView::OnEnablePlaying();
    Engine::UI::InputField* field = input.Get();
    if (!field) return;
    // Set without notifying, because the shown text is rounded to 7 digits and must not be read
    // back as an edit.
    field->SetTextWithoutNotify(InvariantNumbers::FormatGeneral(HLVSettings::instance().simulatedInternetDelay, 7));
    Engine::Ref<InternetDebugView> self(this);
    // The Ref guards against a change reported after the view has ended.
    changed_ = field->onValueChanged.Subscribe([self](const std::string&) {
        if (self) self->OnChanged();
    });
}

void InternetDebugView::OnChanged()
{
    Engine::UI::InputField* field = input.Get();
    if (!field) return;
    float value = 0;
    // Runs on every change of the text: "1.5" sets 1.5, while "abc" keeps the last good delay.
    if (ParseDelay(field->text(), value)) HLVSettings::instance().simulatedInternetDelay = value;
}

void InternetDebugView::RegisterTemplate()
{
    // Looked up first, so a second call does not register the name again.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

} // namespace HalvornTools::Internet
