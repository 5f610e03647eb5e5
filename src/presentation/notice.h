#pragma once

#include <string_view>

namespace hm {

/// The messages that float over the screen.
enum class Notice {
    NotEnoughGold,
    NotEnoughGems,
    CannotLeaveBattle,
    NotEnoughWorkers,
    NotEnoughMana,
    SkillNotReady,
    HeroDead,
    TooManyTroops,
    HealthFull,
    NoHealthPotion,
    HealthPotionNotReady,
    ManaFull,
    NoManaPotion,
    ManaPotionNotReady,
    BallistaLocked,
    CatapultLocked,
    InventoryFull,
    WrongItemSlot,
    HeroLocked,
    ArcherLevelTooLow,
    WizardLevelTooLow,
    NoVideo,
    DefenceStance,
    BalanceStance,
    AggressiveStance,
    KingsAuraStance,
    CopiedToClipboard,
    CheckInternet,
    WriteToSupport,
    GoldGained,
    GemsGained,
    GemsGainedWithBonus,
    HealthPotionsGained,
    ManaPotionsGained,
    CommonChestReceived,
    RareChestReceived,
    EpicChestReceived,
    LegendaryChestReceived,
    ChestPackReceived,
    LevelUp,
    CourageGained,
    WallFortified,
    SwordsmanUnlocked,
    SwordsmanImproved,
    SpearmanUnlocked,
    SpearmanImproved,
    JavelinmanUnlocked,
    JavelinmanImproved,
    CavalryUnlocked,
    CavalryImproved,
    ArcherUnlocked,
    ArcherImproved,
    MageUnlocked,
    MageImproved,
};

/// How a family of notices behaves.
struct NoticeKind {
    /// It is skipped while more counted texts than this are on the screen.
    int gate;
    bool counted;
    /// It ages while the game is paused.
    bool realTime;
    bool refusal;
    std::string_view sound;
};

struct NoticeInfo {
    Notice notice;
    NoticeKind kind;
    std::string_view objectName;
    std::string_view icon;
    std::string_view textKey;
    /// {0} is the number, {1} the key's text and {2} the word for a bonus.
    std::string_view pattern = "{1}";
};

const NoticeInfo& InfoOf(Notice notice);

}  // namespace hm
