#pragma once

#include <compare>
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

// Small type tests shared by the collection helpers: what counts as a null item, what the
// default of a type is, and how keys are compared.
namespace HalvornTools::Detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSmartPointer : std::false_type {};
template <class T, class D>
struct IsSmartPointer<std::unique_ptr<T, D>> : std::true_type {};
template <class T>
struct IsSmartPointer<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsStdFunction : std::false_type {};
template <class R, class... A>
struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

// Handles that know they are empty (the engine's object references).
template <class T>
concept HasIsEmpty = requires(const T& t) {
    { t.IsEmpty() } -> std::convertible_to<bool>;
};

// Types whose values can be "null": raw and smart pointers, optionals, callables and handles.
// Strings are not: an empty text is a value.
template <class T>
concept Nullable = std::is_pointer_v<T> || std::is_null_pointer_v<T> || IsOptional<T>::value ||
                   IsSmartPointer<T>::value || IsStdFunction<T>::value || HasIsEmpty<T>;

// Plain reference test: a handle to a destroyed object still counts as present.
template <class T>
bool IsNull(const T& value)
{
    if constexpr (std::is_null_pointer_v<T>) {
        return true;
    } else if constexpr (IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (std::is_pointer_v<T> || IsSmartPointer<T>::value || IsStdFunction<T>::value) {
        return value == nullptr;
    } else if constexpr (HasIsEmpty<T>) {
        return value.IsEmpty();
    } else {
        return false;
    }
}

// A callback argument that may be left out: nullptr, or an empty std::function.
template <class F>
bool IsMissingCallback(const F& f)
{
    if constexpr (std::is_null_pointer_v<F>) {
        return true;
    } else if constexpr (std::is_pointer_v<F> || IsStdFunction<F>::value) {
        return f == nullptr;
    } else {
        return false;
    }
}

template <class R>
using Item = std::ranges::range_value_t<R>;

// Three-way comparison of sort keys as -1, 0 or 1. Floats use a total order in which NaN is
// below every number and equal to NaN; a missing optional key is below every present one.
template <class K>
int CompareKeys(const K& a, const K& b)
{
    if constexpr (std::is_floating_point_v<K>) {
        bool aNan = std::isnan(a), bNan = std::isnan(b);
        if (aNan || bNan) return aNan == bNan ? 0 : (aNan ? -1 : 1);
        return a < b ? -1 : (b < a ? 1 : 0);
    } else if constexpr (IsOptional<K>::value) {
        if (!a || !b) return a.has_value() == b.has_value() ? 0 : (a ? 1 : -1);
        return CompareKeys(*a, *b);
    } else if constexpr (requires { { a.CompareTo(b) } -> std::convertible_to<int>; }) {
        int c = a.CompareTo(b);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else if constexpr (std::three_way_comparable<K>) {
        auto c = a <=> b;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else {
        return a < b ? -1 : (b < a ? 1 : 0);
    }
}

} // namespace HalvornTools::Detail
