#pragma once

#include "platform/reflect/Binary.h"

namespace HalvornTools {

// A record that writes itself to a binary writer and reads itself back, consuming exactly
// what Write produced.
class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;
    virtual void Write(Reflect::BinaryWriter& bw) const = 0;
    virtual void Read(Reflect::BinaryReader& br) = 0;
};

} // namespace HalvornTools
