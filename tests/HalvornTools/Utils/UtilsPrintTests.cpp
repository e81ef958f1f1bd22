/*
 * Checks how PrintCollection joins the items of many container and item types into one text. An
 * optional filter picks the items, an optional function turns each into text, and a limit ends the
 * walk; without a function the text follows from the item type. If no item was printed, the
 * caller's text for empty collections is returned instead.
 */
#include "HalvornTools/Utils/OrderedDictionary.h"
#include "HalvornTools/Utils/UtilsPrint.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace HalvornTools;

namespace {

enum class Mode { Off, On };

struct Named {
    std::string name;
    std::string ToString() const { return "<" + name + ">"; }
};

TEST(UtilsPrint, PrintCollectionDefaultsAndLimits)
{
    std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(Utils::PrintCollection(numbers), "1, 2, 3");
    EXPECT_EQ(Utils::PrintCollection(numbers, ", ", "NoItems", 2), "1, 2");
    EXPECT_EQ(Utils::PrintCollection(numbers, ", ", "NoItems", 0), "1"); // the test follows the append
    EXPECT_EQ(Utils::PrintCollection(std::vector<int>{}), "NoItems");
    EXPECT_EQ(Utils::PrintCollection(std::vector<int>{}, ", ", "-"), "-");
    EXPECT_EQ(Utils::PrintCollection(numbers, ",\n"), "1,\n2,\n3");
    // An item list that the filter empties counts as empty, so the fallback text appears.
    EXPECT_EQ(Utils::PrintCollection(numbers, ", ", "NoItems", -1, nullptr, [](int) { return false; }), "NoItems");
    // The limit counts accepted items only: 1 is filtered out, and 2 is the one item printed.
    EXPECT_EQ(Utils::PrintCollection(numbers, ", ", "NoItems", 1, nullptr, [](int v) { return v > 1; }), "2");
    EXPECT_EQ(Utils::PrintCollection(numbers, " | ", "NoItems", -1, [](int v) { return "#" + std::to_string(v); }),
              "#1 | #2 | #3");
    // An empty std::function must be treated as not given, because calling it would throw
    // std::bad_function_call.
    std::function<std::string(int)> noText;
    std::function<bool(int)> noFilter;
    EXPECT_EQ(Utils::PrintCollection(numbers, ", ", "NoItems", -1, noText, noFilter), "1, 2, 3");
}

TEST(UtilsPrint, ItemsOwnTexts)
{
    EXPECT_EQ(Utils::PrintCollection(std::list<std::string>{"a", "", "b"}), "a, , b");
    // A null item prints as empty text but keeps its separators, so positions stay visible.
    const char* texts[] = {"x", nullptr, "y"};
    EXPECT_EQ(Utils::PrintCollection(texts), "x, , y");
    EXPECT_EQ(Utils::PrintCollection(std::vector<bool>{true, false}), "True, False");
    EXPECT_EQ(Utils::PrintCollection(std::vector<double>{0.1, 1.5, 1e20, 1.0 / 3}), "0.1, 1.5, 1E+20, 0.333333333333333");
    EXPECT_EQ(Utils::PrintCollection(std::vector<float>{0.1f, 2.5f}), "0.1, 2.5");
    // Values with a declared name print that name, and the undeclared 7 falls back to its number.
    EXPECT_EQ(Utils::PrintCollection(std::vector<Mode>{Mode::On, Mode::Off, static_cast<Mode>(7)}), "On, Off, 7");
    EXPECT_EQ(Utils::PrintCollection(std::vector<Named>{{"a"}, {"b"}}), "<a>, <b>");
    std::vector<std::shared_ptr<Named>> pointers{std::make_shared<Named>(Named{"p"}), nullptr};
    EXPECT_EQ(Utils::PrintCollection(pointers), "<p>, ");
    std::vector<std::optional<int>> optional{4, std::nullopt};
    EXPECT_EQ(Utils::PrintCollection(optional), "4, ");
    // Pairs come out in insertion order, so b stays ahead of a.
    OrderedDictionary<std::string, int> dict{{"b", 2}, {"a", 1}};
    EXPECT_EQ(Utils::PrintCollection(dict), "[b, 2], [a, 1]");
}

TEST(UtilsPrint, NestedPrintingGetsItsOwnBuilder)
{
    struct Nested {
        std::vector<int> inner;
        // Runs while the outer PrintCollection is still building its text. With one shared builder
        // the inner text would overwrite or mix into the outer one.
        std::string ToString() const { return "(" + Utils::PrintCollection(inner, " ") + ")"; }
    };
    std::vector<Nested> outer{{{1, 2}}, {{}}, {{3}}};
    EXPECT_EQ(Utils::PrintCollection(outer), "(1 2), (NoItems), (3)");
}

} // namespace
