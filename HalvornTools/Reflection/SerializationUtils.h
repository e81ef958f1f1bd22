#pragma once

// Bytes to and from base64 text, described values to and from base64 text (through the
// object-graph codec of platform/reflect), and counted lists: a 32-bit little-endian count
// followed by the items.

#include "HalvornTools/Reflection/IBinarySerializable.h"
#include "platform/reflect/Binary.h"
#include "platform/reflect/ObjectGraph.h"
#include "platform/reflect/Registry.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace HalvornTools {

class SerializationUtils {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Registry = Reflect::Registry;

    // Base64 of RFC 4648, standard alphabet, "=" padding, no line breaks. None gives none.
    static std::string EncodeToString(const Bytes& encodedBytes);
    static std::optional<std::string> EncodeToString(const std::optional<Bytes>& encodedBytes);
    // Null or empty text gives none; text that is not base64 fails with Reflect::FormatError.
    static std::optional<Bytes> DecodeFromString(const std::optional<std::string>& encodedString);

    // A described value as base64 of its encoded object graph; null gives none. A value the
    // codec cannot write fails with Reflect::ReflectError.
    static std::optional<std::string> EncodeToString(const Reflect::Value& val, const Registry& registry = Registry::Global());
    template <class T> static std::optional<std::string> EncodeToString(const T* val, const Registry& registry = Registry::Global())
    {
        return EncodeToString(SerializeToByteArray(val, registry));
    }
    static std::optional<Bytes> SerializeToByteArray(const Reflect::Value& obj, const Registry& registry = Registry::Global());
    template <class T> static std::optional<Bytes> SerializeToByteArray(const T* obj, const Registry& registry = Registry::Global())
    {
        if (obj == nullptr) return std::nullopt;
        if constexpr (std::is_polymorphic_v<T>) return SerializeToByteArray(registry.Ref(*obj), registry);
        else return Reflect::ObjectGraph::Encode(obj, registry.Get<T>());
    }

    // Base64 text back to a T. Missing or empty text gives none quietly; anything else that
    // cannot be read (bad base64, bytes of another type or format, truncation) gives none and
    // the reason in `error`. Never throws and creates no type but T and its fields' types.
    template <class T>
    static std::optional<T> DecodeFromString(const std::optional<std::string>& encodedString, std::string* error = nullptr,
                                             const Registry& registry = Registry::Global())
    {
        std::optional<Bytes> bytes;
        try {
            bytes = DecodeFromString(encodedString);
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return std::nullopt;
        }
        if (!bytes) return std::nullopt;
        return Deserialize<T>(bytes, -1, error, registry);
    }
    // The first dataLength bytes (-1: all) as a T; failures as for DecodeFromString<T>.
    template <class T>
    static std::optional<T> Deserialize(const std::optional<Bytes>& data, int dataLength = -1, std::string* error = nullptr,
                                        const Registry& registry = Registry::Global())
    {
        if (!data) return std::nullopt;
        const Reflect::TypeDescription* type = registry.Find<T>();
        if (type == nullptr) return Fail<T>(error, "the requested type is not described");
        Reflect::Value value = DeserializeValue(*data, dataLength, *type, error);
        if (value.IsNull()) return std::nullopt;
        try {
            return value.template As<T>();
        } catch (const std::exception& e) {
            return Fail<T>(error, e.what());
        }
    }
    // The untyped form: null and the reason in `error` on failure.
    static Reflect::Value DeserializeValue(const Bytes& data, int dataLength, const Reflect::TypeDescription& type,
                                           std::string* error = nullptr);

    // Counted lists.
    template <class T, class Serialize>
    static void WriteList(const std::vector<T>& list, Reflect::BinaryWriter& bw, Serialize serialize)
    {
        bw.WriteInt32(static_cast<std::int32_t>(list.size()));
        for (const T& item : list) serialize(item);
    }
    template <class T>
        requires std::derived_from<T, IBinarySerializable>
    static void WriteList(const std::vector<T>& list, Reflect::BinaryWriter& bw)
    {
        WriteList(list, bw, [&](const T& item) { item.Write(bw); });
    }
    // Clears list first; a count of zero or less reads nothing more. Reading past the end
    // fails with Reflect::EndOfStreamError, keeping the items read before.
    template <class T, class Deserialize>
    static void ReadList(std::vector<T>& list, Reflect::BinaryReader& br, Deserialize deserialize)
    {
        list.clear();
        std::int32_t count = br.ReadInt32();
        for (std::int32_t i = 0; i < count; ++i) list.push_back(deserialize());
    }
    template <class T>
        requires std::derived_from<T, IBinarySerializable> && std::default_initializable<T>
    static void ReadList(std::vector<T>& list, Reflect::BinaryReader& br)
    {
        ReadList(list, br, [&]() {
            T item{};
            item.Read(br);
            return item;
        });
    }

private:
    template <class T> static std::optional<T> Fail(std::string* error, const std::string& message)
    {
        if (error) *error = message;
        return std::nullopt;
    }
};

} // namespace HalvornTools
