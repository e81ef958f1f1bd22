#pragma once

#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "MetaFixture.h"
#include "platform/engine/sdl/Application.h"
#include "platform/sdk/notifications/LocalDateTime.h"

#include <cstdint>

namespace Tests {

// The meta game on a local wall clock of the test's own, which only moves when told, with the
// coin burst that soaked rewards are paid through.
class ChestsFixture : public MetaFixture {
protected:
    ChestsFixture()
    {
        Engine::Application::SetLocalClock([this] { return now; });
        // Soaked rewards take their timing from the coin burst.
        Engine::GameObject::Create("MoneySoak")->AddComponent<HalvornTools::ECSGame::Player::Money::MoneySoakEffect>();
    }
    ~ChestsFixture() override { Engine::Application::SetLocalClock({}); }

    void Wait(double seconds) { now += static_cast<std::int64_t>(seconds * 10'000'000.0); }
    // Plays out the flying coins of soaked rewards.
    void Soak() { Step(0.1f, 80); }

    std::int64_t now = Sdk::Notifications::LocalDateTime::FromParts(2026, 12, 29, 10, 0, 0).ticks;
};

} // namespace Tests
