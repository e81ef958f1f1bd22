#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/SameText.h"

#include <gtest/gtest.h>

#include <string>

using HalvornTools::ECSGame::DataMigration::SameText;

// The comparison reads whole words that overlap: every length up to and past two words, with
// each single byte changed, must still tell the texts apart.
TEST(SameText, EveryLengthAndEveryChangedByte)
{
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string text(n, ' ');
        for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>('a' + (i * 7) % 26);
        const std::string copy = text;
        EXPECT_TRUE(SameText(text, copy)) << n;
        EXPECT_FALSE(SameText(text, text + "x")) << n;
        for (std::size_t i = 0; i < n; ++i) {
            std::string changed = text;
            changed[i] = static_cast<char>(changed[i] ^ 1);
            EXPECT_FALSE(SameText(text, changed)) << n << " at " << i;
        }
    }
}
