#pragma once

#include "platform/reflect/Binary.h"
#include "platform/reflect/Errors.h"

#include <cstddef>
#include <cstdint>

namespace HalvornTools::ECSGame::DataMigration {

// A count read from a save, checked against the bytes left: every item takes at least
// minBytes, so a larger count can only end early, and is refused before anything is built.
// A count of zero or less is no items.
inline std::int32_t ReadSavedCount(Reflect::BinaryReader& br, std::size_t minBytes)
{
    const std::int32_t count = br.ReadInt32();
    if (count <= 0) return 0;
    // A product, not a quotient: a division would cost more than the rest of a small record.
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(static_cast<std::size_t>(count), minBytes, &bytes) || bytes > br.Remaining())
        throw Reflect::EndOfStreamError("Unable to read beyond the end of the stream.");
    return count;
}

} // namespace HalvornTools::ECSGame::DataMigration
