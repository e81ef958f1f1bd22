/*
 * Registers the saved skin records with the reflection registry: the active pair as a component
 * record, the owned skins and the tunings as buffer elements, which is also how SkinsController
 * stores them on its entity.
 */
#include "game/meta/Skins/SkinRecords.h"

#include "platform/reflect/Registry.h"

namespace Roadix {

void RegisterSkinRecords(Reflect::Registry& registry)
{
    // ActiveSkinData stands for all three records: it is registered first, so finding it means
    // this has run before and a repeated call adds nothing.
    if (registry.Find<ActiveSkinData>()) return;
    registry.Record<ActiveSkinData>("Roadix.ActiveSkinData", Reflect::Kind::ComponentRecord)
        .Field("ind", &ActiveSkinData::ind)
        .Field("selectedcColor", &ActiveSkinData::selectedcColor);
    registry.Record<AvailableSkin>("Roadix.AvailableSkin", Reflect::Kind::BufferElement)
        .Field("ind", &AvailableSkin::ind)
        .Field("unlockedColors", &AvailableSkin::unlockedColors);
    registry.Record<SkinTuning>("Roadix.SkinTuning", Reflect::Kind::BufferElement)
        .Field("skinIndex", &SkinTuning::skinIndex)
        .Field("colorIndex", &SkinTuning::colorIndex)
        .Field("magnet", &SkinTuning::magnet)
        .Field("x5", &SkinTuning::x5)
        .Field("radar", &SkinTuning::radar)
        .Field("speed", &SkinTuning::speed)
        .Field("rotation", &SkinTuning::rotation)
        .Field("zoom", &SkinTuning::zoom);
}

} // namespace Roadix
