#pragma once

#include "game/arena/Bonus/BonusManager.h"
#include "game/meta/Hud/UIInGamePushManager.h"
#include "game/meta/Hud/UIScoreboard.h"
#include "game/meta/Screens/ScreensFixture.h"
#include "platform/engine/ui/Image.h"

#include <string>
#include <vector>

namespace Tests {

// A match of the endless mode with the game's HUD, the cars standing still.
class HudFixture : public ScreensFixture {
protected:
    void StartMatch()
    {
        Start();
        Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
        Press(ui->selectGameModeWindow->infinityModeButton);
        ASSERT_NE(manager->playerCar(), nullptr);
        manager->playerCar()->immortalTime = 1000;
        board = ui->scoreboard;
        ASSERT_NE(board, nullptr);
        // The new match's bonuses land on the map.
        Frame();
    }
    // An item of the type resting on the map; one is spawned when the map has none.
    BonusBase* RestingBonus(BonusType type)
    {
        auto* bonuses = container->TryResolve<BonusManager>();
        if (!bonuses) return nullptr;
        for (int attempt = 0; attempt < 2; ++attempt) {
            for (const auto& bonus : bonuses->bonusList())
                if (bonus->Type() == type && !bonus->IsFlying() && !bonus->IsDisposed()) return bonus.get();
            bonuses->SpawnBonusesToMax(type, 1);
            Frame();
        }
        return nullptr;
    }
    // The computer cars, in spawn order.
    std::vector<Car*> Bots() const
    {
        std::vector<Car*> bots;
        for (Car* car : manager->carsList())
            if (!car->IsMe()) bots.push_back(car);
        return bots;
    }
    // Every car gets this length, the player's included.
    void AllLengths(float length) const
    {
        for (Car* car : manager->carsList()) car->maxCarLength = length;
    }

    std::string Name(int row) const { return board->nicknames[static_cast<std::size_t>(row)]->text; }
    std::string Score(int row) const { return board->scores[static_cast<std::size_t>(row)]->text; }
    Engine::Color NameColor(int row) const { return board->nicknames[static_cast<std::size_t>(row)]->color; }
    bool Crown(int row) const { return board->crowns[static_cast<std::size_t>(row)]->enabled(); }
    static bool IsPlayerColor(Engine::Color c)
    {
        return c.r == UIScoreboard::kPlayerColor.r && c.g == UIScoreboard::kPlayerColor.g &&
               c.b == UIScoreboard::kPlayerColor.b && c.a == UIScoreboard::kPlayerColor.a;
    }
    static bool IsWhite(Engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

    UIScoreboard* board = nullptr;
};

} // namespace Tests
