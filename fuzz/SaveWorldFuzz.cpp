// libFuzzer target for the world save reader: any bytes either load or fail with a reflection
// error, and whatever loads writes back to bytes that load again to the same bytes.

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Errors.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

using HalvornTools::ECSGame::DataMigration::UnversionedWorldData;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Debug::SetPrintToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::optional<UnversionedWorldData> world;
    try {
        world = UnversionedWorldData::FromBytes(std::span<const std::uint8_t>(data, size));
    } catch (const Reflect::ReflectError&) {
        return 0;
    }
    if (!world) return 0;
    std::vector<std::uint8_t> written;
    std::optional<UnversionedWorldData> again;
    try {
        written = world->ToBytes();
        again = UnversionedWorldData::FromBytes(written);
    } catch (const Reflect::ReflectError& e) {
        std::fprintf(stderr, "a loaded world does not write bytes that load: %s\n", e.what());
        std::abort();
    }
    if (!again || again->ToBytes() != written) {
        std::fprintf(stderr, "a loaded world does not write back the same bytes\n");
        std::abort();
    }
    return 0;
}
