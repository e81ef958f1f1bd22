#pragma once

// Header only, so the type descriptions' JSON reader uses it without linking the engine.

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine {

// Parsing of JSON read from files, resources, the clipboard or the network.
//
// Nesting deeper than kMaxDepth objects and arrays is refused while parsing, before a deep
// tree exists: no stored or built-in text comes near it, and every later walk of a deeper
// tree (copying, comparing, writing it out, reading it into an object) would recurse once
// per level and could run out of stack.
class JsonText {
public:
    static constexpr int kMaxDepth = 64;

    struct TooDeep : std::runtime_error {
        TooDeep()
            : std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels")
        {
        }
    };

    // Throws nlohmann::json::parse_error for malformed text and TooDeep for deep nesting.
    // Input is anything nlohmann::json::parse takes (a text, a stream).
    template <class Json = nlohmann::json, class Input>
    static Json Parse(Input&& input)
    {
        typename Json::parser_callback_t refuseDeep = [](int depth, nlohmann::json::parse_event_t event, Json&) {
            // depth counts the containers around the one that starts.
            if ((event == nlohmann::json::parse_event_t::object_start ||
                 event == nlohmann::json::parse_event_t::array_start) &&
                depth >= kMaxDepth)
                throw TooDeep();
            return true;
        };
        return Json::parse(std::forward<Input>(input), refuseDeep);
    }

    // As Parse; none and the reason when the text cannot be used.
    template <class Json = nlohmann::json, class Input>
    static std::optional<Json> TryParse(Input&& input, std::string* error = nullptr)
    {
        try {
            return Parse<Json>(std::forward<Input>(input));
        } catch (const TooDeep& e) {
            if (error) *error = e.what();
        } catch (const nlohmann::json::exception& e) {
            if (error) *error = e.what();
        }
        return std::nullopt;
    }
};

} // namespace Engine
