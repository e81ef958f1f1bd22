#pragma once

#include "HalvornTools/Haptic/HapticSettings.h"
#include "game/arena/Bonus/BonusManager.h"
#include "game/arena/Signals/SignalManager.h"
#include "tests/game/arena/Car/CarFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests {

struct MetaStandIn : Roadix::IBonusPlayerMeta {
    float SessionFood() const override { return session; }
    void SetSessionFood(float v) override { session = v; }
    float TotalFood() const override { return total; }
    void SetTotalFood(float v) override { total = v; }
    float MaxInSessionFood() const override { return maxSession; }
    void SetMaxInSessionFood(float v) override { maxSession = v; }
    // Each addition is cut to a whole number by itself, so two calls with 0.5 leave exp at 0.
    void AddExp(float value) override { exp += static_cast<int>(value); }
    void AddCoins(int value, bool regular) override
    {
        coins += value;
        irregular += regular ? 0 : 1;
    }
    float session = 0, total = 0, maxSession = 0;
    int exp = 0, coins = 0, irregular = 0;
};

// What the game signals and the haptic ticks said, in order.
struct SignalRecorder {
    explicit SignalRecorder(Roadix::SignalManager& signals)
    {
        using namespace Roadix;
        subs += signals.Listen<PlayerCollectCoinSignal>([this] { heard.push_back("coin"); });
        subs += signals.Listen<PlayerCollectBoosterSignal>([this] { heard.push_back("booster"); });
        subs += signals.Listen<PlayerCollectFoodSignal>(
            [this](const PlayerCollectFoodSignal& s) { heard.push_back("food " + std::to_string(s.Amount)); });
    }
    std::vector<std::string> heard;
    // Declared after heard, so it is destroyed first. The handlers reach heard through the
    // captured this, so a recorder has to stay where it was built.
    Engine::Subscriptions subs;
};

// Cars and the collision engine of CarFixture, a bonus table with one row per type (two food
// looks), a drawing service, a recording player record, the game signals and logged haptics.
class BonusFixture : public CarFixture {
protected:
    BonusFixture()
    {
        // The haptic settings are one shared instance; resetting them here and in the destructor
        // keeps the log switch from reaching other tests.
        HalvornTools::HapticSettings::ResetInstance();
        HalvornTools::HapticSettings::instance().log = true; // every haptic request leaves a line
        Roadix::BonusSettings& bs = *settings->bonusSettings;
        // The rows follow the order of kAllBonusTypes, and tests index them directly: row 0 is
        // food, row 1 the coin.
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
        context.quadMesh = std::make_shared<const Engine::Mesh>(Engine::Mesh::Quad());
        context.collisionEngine = engine.get();
        context.playerMeta = &meta;
        context.drawingService = &drawing;
        context.incomeTextFactory = [this](Engine::Vector3, int n) { texts.push_back(n); };
        context.signalManager = &signals;
    }
    ~BonusFixture() override { HalvornTools::HapticSettings::ResetInstance(); }

    int Haptics() const { return logs.CountContaining(Engine::LogType::Log, "Haptic.Vibrate("); }

    template <class T> std::unique_ptr<T> Make(Engine::Vector3 at, std::optional<float> value = {})
    {
        auto item = std::make_unique<T>();
        // For food a value of 0 gives the first look and 1 the second; an empty value leaves the
        // choice to the item.
        item->Init(value, context);
        item->SetPosition(at);
        item->OnDespawn = [this](Roadix::IBonus&) { ++despawns; };
        return item;
    }
    // Frames of the clock, ticking the item after each.
    void Run(Roadix::IBonus& item, float seconds, float dt = 0.05f)
    {
        // The slack absorbs rounding in the sum: 0.3 s at 0.05 is 6 frames, and a sum just under
        // 0.3 would otherwise add a seventh.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Step(dt);
            item.Tick();
        }
    }

    Roadix::DrawingService drawing;
    Di::SignalBus bus;
    // Members are built in this order: signals needs the bus, and heard subscribes to signals.
    Roadix::SignalManager signals{bus};
    SignalRecorder heard{signals};
    MetaStandIn meta;
    Roadix::BonusContext context;
    std::vector<int> texts;
    int despawns = 0;
};

} // namespace Tests
