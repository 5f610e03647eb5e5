#include "economy/offer_table.h"

#include <fmt/core.h>

#include "heroes/hero_roster.h"

namespace hm {
namespace {

constexpr int kGearTiers = 3;
constexpr int kBundleTalentPoints = 3;

struct HeroGear {
    const char* hero;
    int items[kGearTiers][3];
};

constexpr HeroGear kHeroGear[kHeroCount] = {
    {"DarkKnight", {{60, 70, 59}, {109, 119, 107}, {156, 166, 155}}},
    {"Paladin", {{61, 71, 58}, {108, 118, 106}, {157, 167, 154}}},
    {"Gladiator", {{49, 95, 76}, {97, 142, 125}, {144, 190, 172}}},
    {"Champion", {{48, 94, 77}, {96, 143, 124}, {145, 191, 173}}},
    {"Templar", {{83, 89, 94}, {130, 136, 142}, {178, 185, 190}}},
    {"Berserker", {{82, 88, 95}, {131, 137, 143}, {179, 184, 191}}},
    {"Mage", {{62, 66, 56}, {111, 114, 104}, {158, 162, 152}}},
    {"Hunter", {{64, 68, 54}, {113, 116, 102}, {160, 164, 150}}},
    {"Wizard", {{63, 67, 57}, {110, 115, 105}, {159, 163, 153}}},
    {"WarlockBlue", {{53, 90, 73}, {100, 139, 120}, {148, 186, 169}}},
    {"Archer", {{65, 69, 55}, {112, 117, 103}, {161, 165, 151}}},
    {"Warlock", {{52, 91, 72}, {101, 138, 121}, {149, 187, 168}}},
};

/// Two chests of one rarity, with gems, gold and talent points.
struct Bundle {
    Rarity chests;
    int gems;
    int gold;
};

constexpr Bundle kStarterPack{Rarity::Rare, 250, 5000};
constexpr Bundle kBundles[] = {
    {Rarity::Rare, 325, 6500},       {Rarity::Epic, 400, 9200},       {Rarity::Legendary, 465, 12250},
    {Rarity::Legendary, 540, 16000}, {Rarity::Legendary, 600, 19500}, {Rarity::Legendary, 675, 22750},
    {Rarity::Legendary, 760, 26100}, {Rarity::Legendary, 850, 30500},
};

constexpr int kGemOffers[] = {600, 1300, 3500, 7500};

constexpr int kFirstGear = 1;
constexpr int kFirstBundle = kFirstGear + kHeroCount * kGearTiers;
constexpr int kFirstGemOffer = kFirstBundle + std::ssize(kBundles);
static_assert(kFirstGemOffer + std::ssize(kGemOffers) == kOfferCount);

Offer BundleOffer(OfferKind kind, std::string grant, const Bundle& bundle, int place) {
    const int chest = ChestId(bundle.chests);
    return {kind, std::move(grant), {chest, chest}, bundle.gems, bundle.gold, kBundleTalentPoints, place};
}

}  // namespace

Offer OfferOf(int id) {
    if (id < kFirstGear) return BundleOffer(OfferKind::Starter, "SatinAlStarterPack", kStarterPack, 0);
    if (id < kFirstBundle) {
        const int hero = (id - kFirstGear) % kHeroCount;
        const int tier = (id - kFirstGear) / kHeroCount;
        const auto& items = kHeroGear[hero].items[tier];
        return {.kind = OfferKind::HeroGear,
                .grant = fmt::format("SatinAl{}SpecialOffer_{}", kHeroGear[hero].hero, tier),
                .items = {std::begin(items), std::end(items)},
                .subject = hero};
    }
    if (id < kFirstGemOffer) {
        const int place = id - kFirstBundle;
        return BundleOffer(OfferKind::Bundle, fmt::format("SatinAlLeveleBagliSpecialOffer_{}", place), kBundles[place],
                           place);
    }
    const int place = id - kFirstGemOffer;
    return {.kind = OfferKind::Gems,
            .grant = fmt::format("SatinAlLeveleBagliGemSpecialOfferi_{}", place),
            .gems = kGemOffers[place],
            .subject = place};
}

}  // namespace hm
