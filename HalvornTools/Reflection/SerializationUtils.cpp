#include "HalvornTools/Reflection/SerializationUtils.h"

namespace HalvornTools {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Sextet(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void BadBase64(const std::string& why)
{
    throw Reflect::FormatError("The input is not a valid Base-64 string: " + why + ".");
}

} // namespace

std::string SerializationUtils::EncodeToString(const Bytes& encodedBytes)
{
    std::string out;
    out.reserve((encodedBytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < encodedBytes.size(); i += 3) {
        std::uint32_t v = (encodedBytes[i] << 16) | (encodedBytes[i + 1] << 8) | encodedBytes[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    std::size_t rest = encodedBytes.size() - i;
    if (rest == 1) {
        std::uint32_t v = encodedBytes[i] << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        std::uint32_t v = (encodedBytes[i] << 16) | (encodedBytes[i + 1] << 8);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> SerializationUtils::EncodeToString(const std::optional<Bytes>& encodedBytes)
{
    if (!encodedBytes) return std::nullopt;
    return EncodeToString(*encodedBytes);
}

std::optional<SerializationUtils::Bytes> SerializationUtils::DecodeFromString(const std::optional<std::string>& encodedString)
{
    if (!encodedString || encodedString->empty()) return std::nullopt;
    // Blanks and line breaks are skipped, as the class library's decoder does.
    std::string text;
    for (char c : *encodedString)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += c;
    if (text.size() % 4 != 0) BadBase64("its length is not a multiple of 4");
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            if (c == '=') {
                // Padding only ends the last group, at most two characters, with nothing after it.
                if (!last || k < 2) BadBase64("misplaced padding");
                ++padding;
                v <<= 6;
                continue;
            }
            if (padding > 0) BadBase64("characters after the padding");
            int s = Sextet(c);
            if (s < 0) BadBase64("it holds a character outside the base-64 alphabet");
            v = (v << 6) | static_cast<std::uint32_t>(s);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        if (padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (padding < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

std::optional<std::string> SerializationUtils::EncodeToString(const Reflect::Value& val, const Registry& registry)
{
    return EncodeToString(SerializeToByteArray(val, registry));
}

std::optional<SerializationUtils::Bytes> SerializationUtils::SerializeToByteArray(const Reflect::Value& obj,
                                                                                  const Registry& registry)
{
    if (obj.IsNull()) return std::nullopt;
    return Reflect::ObjectGraph::Encode(obj, registry);
}

Reflect::Value SerializationUtils::DeserializeValue(const Bytes& data, int dataLength, const Reflect::TypeDescription& type,
                                                    std::string* error)
{
    std::size_t length = data.size();
    if (dataLength != -1) {
        if (dataLength < 0 || static_cast<std::size_t>(dataLength) > data.size()) {
            if (error) *error = "data length " + std::to_string(dataLength) + " outside the " + std::to_string(data.size()) + " bytes given";
            return Reflect::Value();
        }
        length = static_cast<std::size_t>(dataLength);
    }
    auto result = Reflect::ObjectGraph::Decode(std::span<const std::uint8_t>(data.data(), length), type);
    if (!result.Ok()) {
        if (error) *error = result.error;
        return Reflect::Value();
    }
    return result.value;
}

} // namespace HalvornTools
