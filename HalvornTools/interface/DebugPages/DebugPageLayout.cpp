/*
 * Builds the parts of debug pages from the engine's default controls, with shared spacing and text
 * colour. The parts nest through their parent arguments: a column on the page's root, rows under
 * it, and labels and buttons inside the rows.
 */
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"

#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"

namespace HalvornTools::DebugTools::PageLayout {

namespace EUI = Engine::UI;

EUI::VerticalLayoutGroup* Column(Engine::GameObject& root)
{
    // Only this overload stretches the object; the call below picks the pointer overload, so it is
    // not a recursion.
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(&root));
    return Column(&root);
}

EUI::VerticalLayoutGroup* Column(Engine::GameObject* object)
{
    auto* layout = object->AddComponent<EUI::VerticalLayoutGroup>();
    layout->padding = {10, 10, 8, 8};
    layout->spacing = 6;
    // Without forced expansion, spare room is not shared out among the children.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return layout;
}

Engine::GameObject* Row(const std::string& name, Engine::Transform* parent, float height)
{
    // The width is fixed, the same as a label's default, so a label of default size fills a row
    // alone.
    Engine::GameObject* row = EUI::DefaultControls::CreateUIObject(name, parent, Engine::Vector2(620, height));
    auto* layout = row->AddComponent<EUI::HorizontalLayoutGroup>();
    layout->spacing = 6;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row;
}

EUI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, Engine::Vector2 size)
{
    // Left-aligned, so that captions of different lengths start at the same edge.
    return EUI::DefaultControls::CreateText(name, parent, text, 20, kTextColor, EUI::TextAnchor::MiddleLeft, size);
}

EUI::Button* Button(const std::string& name, Engine::Transform* parent, const std::string& label, Engine::Vector2 size)
{
    return EUI::DefaultControls::CreateButton(name, parent, label, size);
}

} // namespace HalvornTools::DebugTools::PageLayout
