#pragma once

#include "platform/engine/TypeName.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Di {

// The id a binding is made and resolved under: a text, or a value of any enum (an enum id
// equals only the same value of the same enum).
class Id {
public:
    Id(std::string text) : text_(std::move(text)) {}
    Id(const char* text) : text_(text) {}
    template <class E>
        requires std::is_enum_v<E>
    Id(E value) : enumType_(typeid(E)), value_(static_cast<std::int64_t>(value)), isEnum_(true)
    {
        text_ = Engine::ShortTypeName(typeid(E)) + "." + std::to_string(value_);
    }

    // For messages: the text, or "<enum>.<number>".
    const std::string& ToString() const { return text_; }

    friend bool operator==(const Id& a, const Id& b)
    {
        if (a.isEnum_ != b.isEnum_) return false;
        return a.isEnum_ ? a.enumType_ == b.enumType_ && a.value_ == b.value_ : a.text_ == b.text_;
    }

private:
    std::string text_;
    std::type_index enumType_ = typeid(void);
    std::int64_t value_ = 0;
    bool isEnum_ = false;
};

} // namespace Di
