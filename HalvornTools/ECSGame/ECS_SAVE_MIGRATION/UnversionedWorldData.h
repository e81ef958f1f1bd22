#pragma once

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntities.h"
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.h"
#include "HalvornTools/Reflection/IBinarySerializable.h"
#include "platform/reflect/Binary.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace HalvornTools::ECSGame::DataMigration {

// A saved world in the form that does not depend on the current types: the layouts of every
// saved type and every entity's saved records, which read by names. The world save file is its
// version pair followed by Write's bytes. A world read from bytes or captured keeps its
// entities packed against the layouts it was made with; they are written from there as long
// as `meta` still holds the same layouts.
class UnversionedWorldData : public IBinarySerializable {
public:
    WorldMetaData meta;
    UnversionedEntities entities;

    // Replaces the file at path with this world: written to a temporary file beside it and
    // renamed over it once complete, so a failed or interrupted save keeps the old file.
    // False, logged, when the file cannot be written. A world whose values do not fit its
    // layouts throws Reflect::InvalidCastError before anything is written.
    bool SaveVersionIndependant(const std::string& path) const;
    // None when the file cannot be opened or its version pair does not verify; a file that
    // is malformed or ends early throws (Reflect::EndOfStreamError, Reflect::FormatError).
    static std::optional<UnversionedWorldData> LoadVersionIndependant(const std::string& path);
    // The verified version of a save; -1 when it cannot be opened or does not verify.
    static std::int32_t GetVersionFromSave(const std::string& path);

    // An opened save after its version pair: the file's bytes and a reader past the pair.
    struct StartedRead {
        std::vector<std::uint8_t> bytes;
        std::optional<Reflect::BinaryReader> reader;
        std::int32_t version = -1;
    };
    // No reader and version -1 when the file cannot be opened or does not verify; a file too
    // short for the pair throws Reflect::EndOfStreamError.
    static std::unique_ptr<StartedRead> StartRead(const std::string& path);

    // The whole file in memory, and back (none when the version pair does not verify).
    std::vector<std::uint8_t> ToBytes() const;
    static std::optional<UnversionedWorldData> FromBytes(std::span<const std::uint8_t> bytes);

    // The metadata lists and the entities (the file without its version pair).
    void Write(Reflect::BinaryWriter& bw) const override;
    void Read(Reflect::BinaryReader& br) override;
};

} // namespace HalvornTools::ECSGame::DataMigration
