/*
 * Checks the depth limit and error reporting of JSON parsing, where TryParse returns an empty
 * optional with a reason and Parse throws. Nested text is generated by repeating brackets, so its
 * depth is known exactly.
 */
#include "platform/engine/JsonText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Engine::JsonText;

namespace {

std::string Nested(int levels, char open = '[', char close = ']')
{
    return std::string(static_cast<std::size_t>(levels), open) + std::string(static_cast<std::size_t>(levels), close);
}

TEST(JsonText, NestingUpToTheLimitParsesAndOneLevelMoreIsRefused)
{
    EXPECT_TRUE(JsonText::TryParse(Nested(JsonText::kMaxDepth)).has_value());
    std::string error;
    EXPECT_FALSE(JsonText::TryParse(Nested(JsonText::kMaxDepth + 1), &error).has_value());
    EXPECT_EQ(error, "nested deeper than 64 levels");
    // Objects count as arrays do, and so does a stream.
    std::string objects;
    // Each pass opens one more object, and the number 1 at the centre adds no level, so the text
    // sits exactly on the limit.
    for (int i = 0; i < JsonText::kMaxDepth; ++i) objects += R"({"a":)";
    objects += "1" + std::string(JsonText::kMaxDepth, '}');
    EXPECT_TRUE(JsonText::TryParse(objects).has_value());
    std::istringstream deep(R"({"x": )" + Nested(100000) + "}");
    EXPECT_THROW(JsonText::Parse(deep), JsonText::TooDeep);
}

TEST(JsonText, MalformedTextGivesTheParsersReasonAndOrderedTreesKeepTheirOrder)
{
    std::string error;
    EXPECT_FALSE(JsonText::TryParse(std::string(R"({"a": )"), &error).has_value());
    EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    // The default nlohmann type sorts its keys, so b staying ahead of a shows that the ordered
    // type was really used.
    auto ordered = JsonText::Parse<nlohmann::ordered_json>(std::string(R"({"b": 1, "a": [2]})"));
    EXPECT_EQ(ordered.dump(), R"({"b":1,"a":[2]})");
}

} // namespace
