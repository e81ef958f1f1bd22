#!/bin/sh
# Fuzzes the world save reader with libFuzzer for a bounded time (default 60 s), from a corpus
# seeded with sample saves; any real save files given as arguments join the seeds.
#   fuzz/save_world.sh [seconds] [SaveWorld.dat ...]
# Crashes and their inputs land in build/fuzz/save_world/. Not part of the test suite.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
[ $# -gt 0 ] && shift
out=$root/build/fuzz/save_world
mkdir -p "$out/corpus" "$out/obj"
cxx=${CXX_FUZZ:-clang++-14}
flags="-std=c++20 -O1 -g -I$root -I$root/tests -fsanitize=address,undefined -fno-sanitize-recover=undefined"

reader="HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedValue.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntity.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedEntities.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/PackedEntities.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/UnversionedWorldData.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaData.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SerializedStructMetaData.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/EnumMetaData.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SaveLayouts.cpp
HalvornTools/ECSGame/ECS_SAVE_MIGRATION/WorldMetaDataUtils.cpp"
support="$(cd "$root" && ls platform/reflect/*.cpp)
platform/engine/Log.cpp
platform/engine/StackTrace.cpp
platform/engine/Format.cpp
platform/engine/AtomicFile.cpp
HalvornTools/Utils/UtilsHash.cpp
HalvornTools/Utils/Utf16.cpp
HalvornTools/Reflection/SerializationUtils.cpp"

objects=""
for src in $reader; do
  obj=$out/obj/$(echo "$src" | tr / _).o
  $cxx $flags -fsanitize=fuzzer-no-link -c "$root/$src" -o "$obj"
  objects="$objects $obj"
done
for src in $support; do
  obj=$out/obj/$(echo "$src" | tr / _).o
  [ "$obj" -nt "$root/$src" ] || $cxx $flags -c "$root/$src" -o "$obj"
  objects="$objects $obj"
done
$cxx $flags -fsanitize=fuzzer "$root/fuzz/SaveWorldFuzz.cpp" $objects -o "$out/save_world_fuzz"
$cxx $flags "$root/fuzz/SaveWorldSeeds.cpp" $objects -o "$out/save_world_seeds"
"$out/save_world_seeds" "$out/corpus"
for save in "$@"; do cp "$save" "$out/corpus/"; done

cd "$out"
./save_world_fuzz -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -timeout=5 corpus
