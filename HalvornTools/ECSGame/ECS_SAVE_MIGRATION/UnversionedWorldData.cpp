/*
 * Turns a whole saved world into bytes and back, in memory or through a file. Writing puts the
 * version pair first, then the metadata lists, the entity count and the entities. Reading takes
 * the metadata before the entities, because the packed schema is built from it. Both loading
 * routes check the version pair and set the version on the world before they call Read, which does
 * not handle the pair itself.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveLayouts.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <fstream>

namespace HalvornTools::ECSGame::DataMigration {

namespace {

// The last read usually comes up short and sets both the eof and fail bits, yet gcount still gives
// the bytes it delivered, so they are appended before the loop test ends the loop. Only bad()
// therefore counts as a failure here, and an empty file gives an empty vector rather than none.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    char chunk[64 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Entities written before the writer's room is sized for the rest.
constexpr std::size_t kSampleEntities = 64;

} // namespace

void UnversionedWorldData::Write(Reflect::BinaryWriter& bw) const
{
    // Packed entities are written as they are when the layouts are the ones they were packed
    // with; the same layouts then serve the named entities too.
    const PackedEntities* packed = entities.packed();
    const bool direct = packed != nullptr && packed->layouts().meta().SameLayouts(meta);
    std::optional<SaveLayouts> own;
    if (!direct) own.emplace(meta, SaveLayouts::Mode::Writing);
    const SaveLayouts& layouts = direct ? packed->layouts() : *own;
    layouts.WrittenMeta().Write(bw);
    bw.WriteInt32(static_cast<std::int32_t>(entities.size()));
    if (packed != nullptr) bw.Reserve(packed->WrittenBytes());
    const std::size_t start = bw.Size();
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (const UnversionedEntity* named = entities.NamedOrNull(i)) named->Write(bw, layouts);
        else if (direct) packed->Write(i, bw);
        else packed->Named(i).Write(bw, layouts);
        // The first entities tell how many bytes one takes; room for the rest is taken at once.
        if (packed == nullptr && i + 1 == kSampleEntities && entities.size() > kSampleEntities) {
            // If the 64 samples took 6400 bytes, perEntity is 101, the + 1 making up for the
            // division rounding down. With 1000 entities the room asked for is 101 * 936 / 8 * 9 =
            // 106353 bytes, an eighth above the estimate.
            const std::size_t perEntity = (bw.Size() - start) / kSampleEntities + 1;
            bw.Reserve(perEntity * (entities.size() - kSampleEntities) / 8 * 9);
        }
    }
}

void UnversionedWorldData::Read(Reflect::BinaryReader& br)
{
    meta.Read(br);
    auto schema = std::make_shared<const PackedSchema>(meta, SaveLayouts::Mode::Reading);
    auto packed = std::make_shared<PackedEntities>(std::move(schema));
    packed->Read(br);
    entities = UnversionedEntities(std::move(packed));
}

std::vector<std::uint8_t> UnversionedWorldData::ToBytes() const
{
    Reflect::BinaryWriter bw;
    meta.WriteVersion(bw);
    Write(bw);
    return bw.TakeBytes();
}

std::optional<UnversionedWorldData> UnversionedWorldData::FromBytes(std::span<const std::uint8_t> bytes)
{
    Reflect::BinaryReader br(bytes);
    const std::int32_t version = WorldMetaData::ReadVersion(br);
    if (version == -1) return std::nullopt;
    UnversionedWorldData world;
    world.meta.version = version;
    world.Read(br);
    return world;
}

bool UnversionedWorldData::SaveVersionIndependant(const std::string& path) const
{
    // Built outside the try, so an exception from the conversion reaches the caller instead of
    // being logged as a failed write.
    const std::vector<std::uint8_t> bytes = ToBytes();
    try {
        Engine::WriteFileAtomically(path, bytes.data(), bytes.size());
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("world save not written: ") + e.what());
        return false;
    }
}

std::unique_ptr<UnversionedWorldData::StartedRead> UnversionedWorldData::StartRead(const std::string& path)
{
    auto started = std::make_unique<StartedRead>();
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) return started;
    // The bytes move into their final place before a reader is made over them; the reader must not
    // be used after they change or are freed.
    started->bytes = std::move(*bytes);
    Reflect::BinaryReader br(started->bytes);
    const std::int32_t version = WorldMetaData::ReadVersion(br);
    if (version == -1) return started;
    started->version = version;
    // Copied only after ReadVersion has advanced br, so the stored reader starts at the metadata.
    started->reader.emplace(br);
    return started;
}

std::optional<UnversionedWorldData> UnversionedWorldData::LoadVersionIndependant(const std::string& path)
{
    std::unique_ptr<StartedRead> started = StartRead(path);
    if (!started->reader) return std::nullopt;
    UnversionedWorldData world;
    world.meta.version = started->version;
    world.Read(*started->reader);
    return world;
}

std::int32_t UnversionedWorldData::GetVersionFromSave(const std::string& path)
{
    // StartRead throws on a file too short for the pair; here that counts as having no version,
    // like a file that cannot be opened.
    try {
        return StartRead(path)->version;
    } catch (const Reflect::EndOfStreamError&) {
        return -1;
    }
}

} // namespace HalvornTools::ECSGame::DataMigration
