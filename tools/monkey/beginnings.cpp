// The saved states that a monkey's run begins from.
#include "monkey/monkey.h"

namespace hm {
namespace {

constexpr int kHeroCount = 6;
// Item ids below this are pieces; the chests stored here take the ids 192 to 195.
constexpr int kFirstChest = 192;
constexpr int kChestKinds = 4;

struct Progress {
    int day;
    int level;
    int gold;
    int gems;
    int wall;
    int troopLevel;
    int heroLevel;
    int talentLevel;
    /// How many inventory slots hold something, of the sixty.
    int itemsHeld;
    bool allPagesOpen;
};

constexpr Progress kMidGame{.day = 24,
                            .level = 11,
                            .gold = 12000,
                            .gems = 600,
                            .wall = 45,
                            .troopLevel = 14,
                            .heroLevel = 4,
                            .talentLevel = 2,
                            .itemsHeld = 14,
                            .allPagesOpen = false};
constexpr Progress kEndGame{.day = 420,
                            .level = 70,
                            .gold = 2'000'000,
                            .gems = 40000,
                            .wall = 228,
                            .troopLevel = 120,
                            .heroLevel = 30,
                            .talentLevel = 5,
                            .itemsHeld = 58,
                            .allPagesOpen = true};

// Writes the state straight into the save through the driver. The Saves object must not outlive a
// launch, so it is fetched here and dropped at the end.
void Store(GameDriver& game, const Progress& progress) {
    const Saves saves = game.saves();
    game.GiveConsent();
    saves.Set(keys::EgitimTamamlandiMi, 1);
    saves.Set(keys::dayNo, progress.day);
    // The current day is not yet won: on day 24 there are 23 wins.
    saves.Set(keys::dayKazanmaSayisi, progress.day - 1);
    saves.Set(keys::factionIndex, progress.day / 10 % 4);
    saves.Set(keys::level, progress.level);
    saves.Set(keys::toplamAltin, progress.gold);
    saves.Set(keys::toplamGem, progress.gems);
    saves.Set(keys::bostakiIsciSayisi, progress.level * 2);
    // Whole division: level 11 gives 2 points, level 70 gives 17.
    saves.Set(keys::talentPoint, progress.level / 4);
    saves.Set(keys::wallSeviyeIndeksi, progress.wall);
    for (const auto troop : {keys::swordsmanLevel, keys::spearmanLevel, keys::javelinmanLevel, keys::cavalryLevel,
                             keys::archerLevel, keys::wizardLevel}) {
        saves.Set(troop, progress.troopLevel);
    }
    for (int hero = 0; hero < kHeroCount; ++hero) {
        // The level decides how many heroes are owned, and the rest are stored as 0. At level 11
        // these are 11 / 4 = 2 melee and 11 / 6 = 1 ranged heroes; at level 70 both quotients
        // exceed the six there are, so each hero is owned.
        saves.Set(keys::MeleeHeroLevel[hero], hero < progress.level / 4 ? progress.heroLevel : 0);
        saves.Set(keys::RangedHeroLevel[hero], hero < progress.level / 6 ? progress.heroLevel : 0);
    }
    for (const auto talent : {keys::meleeUnitHPLevel, keys::infantryDamageLevel, keys::rangedTroopDamageLevel,
                              keys::goldGainRateLevel, keys::manaAmountLevel, keys::wallHpAmountLevel}) {
        saves.Set(talent, progress.talentLevel);
    }
    saves.Set(keys::ikinciInventoryAcikMi, progress.allPagesOpen ? 1 : 0);
    saves.Set(keys::ucuncuInventoryAcikMi, progress.allPagesOpen ? 1 : 0);
    // Slots 3, 7 and 11 get the chests 192, 193 and 194. For the others the factor 37 spreads the
    // ids: slot 5 gets 185, slot 6 gets 222 % 192 = 30. As 37 and 192 share no factor, no piece
    // comes twice in fewer than 192 slots.
    for (int slot = 0; slot < progress.itemsHeld; ++slot) {
        // Every fourth is a chest, the others are pieces of every kind and rarity.
        const int item = slot % 4 == 3 ? kFirstChest + slot / 4 % kChestKinds : slot * 37 % kFirstChest;
        saves.Set(keys::Inventory[slot], item);
    }
    saves.Set(keys::goblinKalanSure, progress.allPagesOpen ? 3 : 0);
}

}  // namespace

// A new player matches neither line, so nothing is stored, not even the consent. The others must
// be prepared before the game starts, so that it loads these values.
void Monkey::Prepare(Beginning beginning) {
    if (beginning == Beginning::MidGame) Store(game_, kMidGame);
    if (beginning == Beginning::EndGame) Store(game_, kEndGame);
}

}  // namespace hm
