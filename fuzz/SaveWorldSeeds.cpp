// Writes the seed corpus of the world save fuzz target: the sample saves of the tests.

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveSamples.h"

#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    const std::string folder = argv[1];
    auto write = [&](const std::string& name, const HalvornTools::ECSGame::DataMigration::UnversionedWorldData& world) {
        const auto bytes = world.ToBytes();
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("worked_example.dat", Tests::SaveSamples::WorkedExample());
    write("rich.dat", Tests::SaveSamples::Rich());
    write("empty.dat", {});
    return 0;
}
