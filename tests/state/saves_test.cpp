/*
 * Checks the table of save keys and how a game copes with what is stored under them. The first
 * tests call Validate on single keys; the others start a game on damaged preferences or let its
 * periodic save run.
 */
#include <cmath>
#include <set>

#include "state/save/key_table.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

TEST(KeyTable, HasNoTwinsAndOnlyValidDefaults) {
    std::set<std::string> names;
    for (const KeyInfo& key : KeyTable()) {
        EXPECT_TRUE(names.insert(key.name).second) << key.name;
        // With clamping forced on, a default outside its own range is moved and no longer equals
        // itself. Without it, the fallback for a bad default could be that same default.
        KeyInfo strict = key;
        strict.range.clamps = true;
        EXPECT_EQ(strict.Validate(&key.fallback), key.fallback) << key.name;
    }
    // Inventory names run in rows of 20, so index 41 is 2 * 20 + 1. Hero levels are numbered from
    // 1, so index 5 is "_6".
    EXPECT_EQ(KeyTable()[keys::Inventory[41].row].name, "Inventory_2_1");
    EXPECT_EQ(KeyTable()[keys::RangedHeroLevel[5].row].name, "RangedHeroLevel_6");
    EXPECT_EQ(KeyTable()[keys::healSkillLevel.row].name, "healSkillLevel");
}

TEST(KeyTable, DamagedValuesReadAsTheDefaultOrTheNearestValid) {
    const struct {
        const char* key;
        PreferenceValue stored;
        PreferenceValue read;
    } cases[] = {
        {"toplamAltin", -1, 250},   {"toplamAltin", 12.f, 250},       {"toplamAltin", INT_MAX, INT_MAX},
        {"oyunZorlugu", NAN, 1.f},  {"suankiDeneyim", INFINITY, 0.f}, {"Inventory_0_0", 196, 23},
        {"Inventory_0_0", -1, -1},  {"Hero_0_Item_0", 192, -1},       {"healSkillLevel", 9, 1},
        {"manaAmountLevel", -4, 0}, {"QualityLevel", 6, 3},           {"FixedDPIFactor", 0.1f, 0.8f},
    };
    for (const auto& [key, stored, read] : cases) EXPECT_EQ(FindKey(key)->Validate(&stored), read) << key;
}

using SaveTest = GameFixture;

TEST_F(SaveTest, AGameWithGarbageInEveryKeyStarts) {
    const PreferenceValue garbage[] = {INT_MIN, -2, INT_MAX, NAN, -1e30f, 3e38f, true, std::string("\xff?")};
    for (const PreferenceValue& value : garbage) {
        // Written straight to the preferences before Start, so the game meets the value while
        // loading.
        for (const KeyInfo& key : KeyTable()) game.preferences().Set(key.store, key.name, value);
        game.Start();
        game.Wait(1);
        EXPECT_TRUE(game.IsShown("txtLevel"));
        game.Quit();
    }
}

TEST_F(SaveTest, ThePeriodicSaveCountsOnlyTimeThatIsPlayed) {
    game.Start();
    game.Tap("AcOptionsPanel");
    game.Wait(120);
    // The open panel stops game time, so 120 seconds pass without a save. The same wait after
    // closing it brings two.
    EXPECT_EQ(game.saves().Get(keys::saveVersion), 0);
    game.Tap("KapaOptionsPanel");
    game.Wait(120);
    EXPECT_EQ(game.saves().Get(keys::saveVersion), 2);
}

}  // namespace
}  // namespace hm
