#pragma once

// A compact self-describing binary form of described values, for texts that only this
// program reads back (stored preferences, debug dumps).
//
//   "RXOG" 0x01            magic and format version
//   text  root type        full name of the written type
//   value                  by type:
//     primitives           little-endian, 1 to 8 bytes (char: 2); decimal: 4 words
//     text                 7-bit-encoded byte length, UTF-8 bytes
//     enum                 int64 number
//     record or class      7-bit-encoded field count, then per field: text name,
//                          text declared type full name, value
//     list                 7-bit-encoded item count, then the items
//
// Written fields: every instance field (bases' first, any visibility) that is not
// NonSerialized and not const. Records and classes must be marked serializable. Decoding
// checks every name and type against the type the caller asks for, bounds every count and
// length by the bytes left, and creates only that type and the types of its fields.

#include "platform/reflect/Registry.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Reflect::ObjectGraph {

// Fails with ReflectError for a value it cannot write (an unmarked class, a reference field,
// an undescribed type).
std::vector<std::uint8_t> Encode(const void* instance, const TypeDescription& type);
std::vector<std::uint8_t> Encode(const Value& value, const Registry& registry);

struct DecodeResult {
    Value value; // a record box, an owned object, or a boxed primitive, text or enum
    std::string error;
    bool Ok() const { return error.empty(); }
};

// Never throws: malformed or foreign bytes give a result with the reason in `error`.
DecodeResult Decode(std::span<const std::uint8_t> bytes, const TypeDescription& expected);

} // namespace Reflect::ObjectGraph
