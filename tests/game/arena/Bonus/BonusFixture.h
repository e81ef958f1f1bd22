#pragma once

#include "game/arena/Bonus/BonusManager.h"
#include "tests/game/arena/Car/CarFixture.h"

#include <memory>

namespace Tests {

struct MetaStandIn : Roadix::IBonusPlayerMeta {
    float& SessionFood() override { return session; }
    float& TotalFood() override { return total; }
    float& MaxInSessionFood() override { return maxSession; }
    void AddExp(int value) override { exp += value; }
    void AddCoins(int value) override { coins += value; }
    float session = 0, total = 0, maxSession = 0;
    int exp = 0, coins = 0;
};

// Cars and the collision engine of CarFixture, a bonus table with one row per type (two food
// looks), a drawing service and a recording player record.
class BonusFixture : public CarFixture {
protected:
    BonusFixture()
    {
        Roadix::BonusSettings& bs = *settings->bonusSettings;
        for (Roadix::BonusType type : Roadix::kAllBonusTypes) {
            Roadix::BonusInfo row;
            row.bonusType = type;
            auto material = std::make_shared<Engine::Material>();
            material->name = Roadix::BonusTypeName(type);
            row.materials.push_back({"", material, 2});
            if (type == Roadix::BonusType::Food) {
                auto second = std::make_shared<Engine::Material>();
                second->name = "Food2";
                row.materials.push_back({"", second, 0.05f});
            }
            bs.bonusInfo.push_back(row);
        }
        bs.bonusMinimapMaterial = std::make_shared<Engine::Material>();
        bs.foodGlowMaterial = std::make_shared<Engine::Material>();
        context.bonusSettings = &bs;
        context.bonusMinimapMaterial = bs.bonusMinimapMaterial;
        context.collisionEngine = engine.get();
        context.playerMeta = &meta;
        context.drawingService = &drawing;
        context.incomeTextFactory = [this](Engine::Vector3, int n) { texts.push_back(n); };
    }

    template <class T> std::unique_ptr<T> Make(Engine::Vector3 at, std::optional<float> value = {})
    {
        auto item = std::make_unique<T>();
        item->Init(value, context);
        item->SetPosition(at);
        item->OnDespawn = [this](Roadix::IBonus&) { ++despawns; };
        return item;
    }
    // Frames of the clock, ticking the item after each.
    void Run(Roadix::IBonus& item, float seconds, float dt = 0.05f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Step(dt);
            item.Tick();
        }
    }

    Roadix::DrawingService drawing;
    MetaStandIn meta;
    Roadix::BonusContext context;
    std::vector<int> texts;
    int despawns = 0;
};

} // namespace Tests
