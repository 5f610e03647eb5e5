#pragma once

#include <cstdint>
#include <string_view>

#include "state/save/keys.h"

/// The kingdom's seven gold producers and two alchemy labs, and what each level of them yields and costs.
namespace hm {

/// The buildings that share a view, a panel, a dot and a stop on the goblin's round. He prefers them in this order.
enum class BuildingGroup { AlchemyLab, Farm, Hayloft, Gardenbed };

struct ProducerInfo {
    BuildingGroup group;
    /// Together they end the names of its actions and widgets: "UpgradeGardenbed3".
    std::string_view name, suffix;
    Key<int> level;
    Key<float> stock;
    /// Seconds of production since the last collect.
    Key<float> elapsed;
    /// The places of its produce in the world's layout, and the name of its model.
    std::string_view produce;
};

/// In the order in which they produce.
inline constexpr ProducerInfo kProducers[] = {
    {BuildingGroup::Gardenbed, "Gardenbed", "", keys::gardenbedLeveli, keys::gardenbedUretilmisMiktar,
     keys::gardenbedUretimdeGecenSure, "garden_produce_0"},
    {BuildingGroup::Gardenbed, "Gardenbed", "2", keys::gardenbedLeveli2, keys::gardenbedUretilmisMiktar2,
     keys::gardenbedUretimdeGecenSure2, "garden_produce_1"},
    {BuildingGroup::Gardenbed, "Gardenbed", "3", keys::gardenbedLeveli3, keys::gardenbedUretilmisMiktar3,
     keys::gardenbedUretimdeGecenSure3, "garden_produce_2"},
    {BuildingGroup::Gardenbed, "Gardenbed", "4", keys::gardenbedLeveli4, keys::gardenbedUretilmisMiktar4,
     keys::gardenbedUretimdeGecenSure4, "garden_produce_3"},
    {BuildingGroup::Gardenbed, "Gardenbed", "5", keys::gardenbedLeveli5, keys::gardenbedUretilmisMiktar5,
     keys::gardenbedUretimdeGecenSure5, "garden_produce_4"},
    {BuildingGroup::Hayloft, "Hayloft", "", keys::hayloftLeveli, keys::hayloftUretilmisMiktar,
     keys::hayloftUretimdeGecenSure, "hayloft_produce"},
    {BuildingGroup::Farm, "Farm", "", keys::farmLeveli, keys::farmUretilmisMiktar, keys::farmUretimdeGecenSure,
     "farm_produce"},
};

/// Rows of kProducers. The garden beds come first.
inline constexpr int kGardenBedCount = 5;
inline constexpr int kHayloft = 5;
inline constexpr int kFarm = 6;
inline constexpr int kProducerCount = 7;

/// How many seconds of production a producer stores, and how long a lab takes for a batch.
inline constexpr double uretimSureKapasitesi = 1800;

/// 0.1 gold a second and 0.025 more with each level, counted in fortieths so that whole amounts come out exact.
constexpr double GoldMade(std::int64_t level, double seconds) {
    return seconds * static_cast<double>(level + 3) / 40;
}

constexpr float StorageAt(std::int64_t level) {
    return static_cast<float>(GoldMade(level, uretimSureKapasitesi));
}

/// In idle workers.
constexpr std::int64_t ProducerUpgradeCost(std::int64_t level) {
    return level + 4;
}

struct LabInfo {
    /// Ends the names of its actions and widgets: "UpgradeAlchemyLab_2".
    std::string_view suffix;
    Key<int> level;
    /// 1 while it stands still because a batch is finished.
    Key<int> finished;
    /// Seconds of the current batch.
    Key<float> elapsed;
    Key<int> waiting;
    std::string_view model, icon, titleKey;
};

inline constexpr LabInfo kLabs[] = {
    {"", keys::alchemyLabLeveli, keys::alchemyLabUretimTamamlandiMi, keys::alchemyLabUretimdeGecenSure,
     keys::uretilmisIksirMiktari, "alchemy_lab", "potion_health", "HealthPotions"},
    {"_2", keys::alchemyLabLeveli_2, keys::alchemyLabUretimTamamlandiMi_2, keys::alchemyLabUretimdeGecenSure_2,
     keys::uretilmisIksirMiktari_2, "alchemy_lab_blue", "potion_mana", "ManaPotions"},
};

/// Rows of kLabs.
inline constexpr int kHealthLab = 0;
inline constexpr int kLabCount = 2;

constexpr int BatchSizeAt(int level) {
    return (level - 1) / 2 + 1;
}

/// In idle workers.
constexpr std::int64_t LabUpgradeCost(std::int64_t level) {
    return 3 * level + 2;
}

}  // namespace hm
