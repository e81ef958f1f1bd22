#pragma once

#include "platform/engine/Template.h"

#include <string>

namespace HalvornTools::UI {

// A module settings entry that keeps the template of one of its windows (class T on the
// template's root). title and defaultPath describe the template for tools only.
template <typename T>
class WindowPrefabSettings {
public:
    virtual ~WindowPrefabSettings() = default;

    Engine::Template windowTemplate;

    virtual std::string title() const = 0;
    virtual std::string defaultPath() const = 0;

    // The template, or none while it has no builder.
    const Engine::Template* windowTemplateOrNone() const { return windowTemplate.IsValid() ? &windowTemplate : nullptr; }
};

} // namespace HalvornTools::UI
