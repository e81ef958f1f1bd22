#pragma once

#include "platform/reflect/Attribute.h"

#include <string>
#include <utility>

namespace HalvornTools {

// Names the field of each list element that an inspector shows as the element's title. The
// running game ignores it.
class CollectionElementTitleAttribute : public Reflect::Attribute {
public:
    explicit CollectionElementTitleAttribute(std::string elementFieldName) : elementFieldName(std::move(elementFieldName)) {}

    std::string elementFieldName;
};

} // namespace HalvornTools
