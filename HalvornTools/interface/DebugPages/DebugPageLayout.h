#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace HalvornTools::DebugTools::PageLayout {

// Small builders shared by the debug tools' page templates: pages are a column of fixed-height
// rows filling their tab.
inline const Engine::Color kTextColor{0.95f, 0.95f, 0.95f, 1.0f};

// Makes root a column that stretches over its parent.
Engine::UI::VerticalLayoutGroup* Column(Engine::GameObject& root);
Engine::UI::VerticalLayoutGroup* Column(Engine::GameObject* object);
// A row of controls side by side.
Engine::GameObject* Row(const std::string& name, Engine::Transform* parent, float height = 44);
Engine::UI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text = "",
                        Engine::Vector2 size = Engine::Vector2(620, 34));
Engine::UI::Button* Button(const std::string& name, Engine::Transform* parent, const std::string& label,
                           Engine::Vector2 size = Engine::Vector2(170, 40));

} // namespace HalvornTools::DebugTools::PageLayout
