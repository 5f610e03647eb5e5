/*
 * Ties each notice to its behaviour, object name, icon, text key and text pattern in one table
 * that is fixed at compile time. InfoOf reads a row by using the notice's enum value as the index,
 * so no search takes place and the rows must stand in the enum's order. The families above the
 * table hold behaviour that rows have in common, so changing one of them changes its notices
 * together.
 */
#include "presentation/notice.h"

#include <climits>
#include <iterator>

namespace hm {
namespace {

using enum Notice;

// Members left out of these initialisers are zero, false or empty, so this family does not age
// while the game is paused. A gate of 2 lets the notice in beside two counted texts and skips it
// when there are three.
constexpr NoticeKind kRefusal{.gate = 2, .counted = true, .refusal = true, .sound = "refusal"};
constexpr NoticeKind kRealTimeRefusal{
    .gate = 2, .counted = true, .realTime = true, .refusal = true, .sound = "refusal"};
constexpr NoticeKind kQuietRefusal{.gate = 2, .counted = true, .refusal = true};
constexpr NoticeKind kNews{.gate = 2, .counted = true};
constexpr NoticeKind kService{.gate = 2, .counted = true, .realTime = true};
// A gain still gets in beside four counted texts, where news and refusals already stop at three;
// the fifth shuts it out.
constexpr NoticeKind kGain{.gate = 4, .counted = true};
// No int is greater than INT_MAX, so the gate never holds a chest back. It is still counted, and
// so takes up room against the gates of 2 and 4.
constexpr NoticeKind kChest{.gate = INT_MAX, .counted = true};
// Neither held back nor counted: it passes the gate however full the screen is, and does not crowd
// out a refusal or a gain.
constexpr NoticeKind kPlain{.gate = INT_MAX};
constexpr NoticeKind kUpgrade{.gate = INT_MAX, .sound = "upgrade"};

// A row without a pattern takes the default and shows the key's text alone. With 50 as the number,
// "+{0} {1}" gives +50 and then the key's text. The bonus pattern uses the number twice: 10 gives
// +10, the text, and then + 10 with the bonus word in brackets.
constexpr NoticeInfo kNotices[] = {
    {NotEnoughGold, kRefusal, "TxtNotEnoughGoldPrefab", "gold", "NoticeNotEnoughGold"},
    {NotEnoughGems, kRealTimeRefusal, "TxtNotEnoughGemPrefab", "gem", "NoticeNotEnoughGems"},
    {CannotLeaveBattle, kRealTimeRefusal, "TxtSavastanCikamazsinPrefab", "lock", "NoticeCannotLeaveBattle"},
    {NotEnoughWorkers, kRefusal, "TxtNotEnoughWorkerPrefab", "worker", "NoticeNotEnoughWorkers"},
    {NotEnoughMana, kRefusal, "TxtNotEnoughManaPrefab", "mana", "NoticeNotEnoughMana"},
    {SkillNotReady, kRefusal, "TxtSkillHazirDegilPrefab", "clock", "NoticeSkillNotReady"},
    {HeroDead, kRefusal, "TxtHeroOluPrefab", "skull", "NoticeHeroDead"},
    {TooManyTroops, kRefusal, "TxtTooManyTroopsPrefab", "troops", "NoticeTooManyTroops"},
    {HealthFull, kRefusal, "TxtCanDoluPrefab", "health", "NoticeHealthFull"},
    {NoHealthPotion, kRefusal, "TxtCanIksiriYokPrefab", "potion_health", "NoticeNoHealthPotion"},
    {HealthPotionNotReady, kRefusal, "TxtCanIksiriHazirDegilPrefab", "potion_health", "NoticeHealthPotionNotReady"},
    {ManaFull, kRefusal, "TxtManaDoluPrefab", "mana", "NoticeManaFull"},
    {NoManaPotion, kRefusal, "TxtManaIksiriYokPrefab", "potion_mana", "NoticeNoManaPotion"},
    {ManaPotionNotReady, kRefusal, "TxtManaIksiriHazirDegilPrefab", "potion_mana", "NoticeManaPotionNotReady"},
    {BallistaLocked, kRefusal, "TxtBalistayiGelistiremezsinPrefab", "ballista", "NoticeBallistaLocked"},
    {CatapultLocked, kRefusal, "TxtKatapultuGelistiremezsinPrefab", "catapult", "NoticeCatapultLocked"},
    {InventoryFull, kRefusal, "TxtInventoryFull", "inventory", "NoticeInventoryFull"},
    {WrongItemSlot, kRefusal, "TxtYanlisItemSlotu", "equip", "NoticeWrongItemSlot"},
    {HeroLocked, kRefusal, "TxtHeroKapali", "lock", "NoticeHeroLocked"},
    {ArcherLevelTooLow, kQuietRefusal, "txtArcherLevelIsTooLow", "troop_archer", "NoticeArcherLevelTooLow"},
    {WizardLevelTooLow, kQuietRefusal, "txtWizardLevelIsTooLow", "troop_wizard", "NoticeWizardLevelTooLow"},
    {NoVideo, kQuietRefusal, "TxtReklamYokPrefab", "video", "NoticeNoVideo"},
    {DefenceStance, kNews, "TxtCastleDefenceUyariPrefab", "stance_defence", "NoticeDefenceStance"},
    {BalanceStance, kNews, "TxtCastleBalanceUyariPrefab", "stance_balance", "NoticeBalanceStance"},
    {AggressiveStance, kNews, "TxtCastleAggressiveUyariPrefab", "stance_aggressive", "NoticeAggressiveStance"},
    {KingsAuraStance, kNews, "TxtCastleKingsAuraUyariPrefab", "stance_kings_aura", "NoticeKingsAuraStance"},
    {CopiedToClipboard, kService, "TxtCopiedToClipboardPrefab", "copy", "NoticeCopiedToClipboard"},
    {CheckInternet, kService, "TxtInternetiKontrolEtYenidenBaslatPrefab", "cloud", "NoticeCheckInternet", "{1}({0})"},
    {WriteToSupport, kService, "TxtDestekIcinMailAtinPrefab", "mail", "NoticeWriteToSupport", "{1}({0})"},
    {GoldGained, kGain, "TxtKazanilanAltinPrefab", "gold", "Gold", "+{0} {1}"},
    {GemsGained, kGain, "TxtKazanilanGemPrefab", "gem", "Gems", "+{0} {1}"},
    {GemsGainedWithBonus, kGain, "TxtKazanilanGemPrefab", "gem", "Gems", "+{0} {1} + {0}({2})"},
    {HealthPotionsGained, kNews, "TxtKazanilanCanIksiriPrefab", "potion_health", "HealthPotions", "+ {0} {1}"},
    {ManaPotionsGained, kNews, "TxtKazanilanManaIksiriPrefab", "potion_mana", "ManaPotions", "+ {0} {1}"},
    {CommonChestReceived, kChest, "TxtCommonChestAlindiPrefab", "chest", "NoticeCommonChestReceived"},
    {RareChestReceived, kChest, "TxtRareChestAlindiPrefab", "chest", "NoticeRareChestReceived"},
    {EpicChestReceived, kChest, "TxtEpicChestAlindiPrefab", "chest", "NoticeEpicChestReceived"},
    {LegendaryChestReceived, kChest, "TxtLegendaryChestAlindiPrefab", "chest", "NoticeLegendaryChestReceived"},
    {ChestPackReceived, kChest, "TxtChestPackAlindiPrefab", "chest", "NoticeChestPackReceived"},
    {LevelUp, kPlain, "TxtLevelUpPrefab", "level", "NoticeLevelUp"},
    {CourageGained, kPlain, "TxtCouragePointKazanildiUyariPrefab", "courage", "NoticeCourageGained"},
    {WallFortified, kUpgrade, "TxtWallFortifiedPrefab", "wall", "NoticeWallFortified"},
    {SwordsmanUnlocked, kUpgrade, "TxtSwordsmanUnlockedPrefab", "troop_swordsman", "NoticeSwordsmanUnlocked"},
    {SwordsmanImproved, kUpgrade, "TxtSwordsmanImprovedPrefab", "troop_swordsman", "NoticeSwordsmanImproved"},
    {SpearmanUnlocked, kUpgrade, "TxtSpearmanUnlockedPrefab", "troop_spearman", "NoticeSpearmanUnlocked"},
    {SpearmanImproved, kUpgrade, "TxtSpearmanImprovedPrefab", "troop_spearman", "NoticeSpearmanImproved"},
    {JavelinmanUnlocked, kUpgrade, "TxtJavelinmanUnlockedPrefab", "troop_javelinman", "NoticeJavelinmanUnlocked"},
    {JavelinmanImproved, kUpgrade, "TxtJavelinmanImprovedPrefab", "troop_javelinman", "NoticeJavelinmanImproved"},
    {CavalryUnlocked, kUpgrade, "TxtCavalryUnlockedPrefab", "troop_cavalry", "NoticeCavalryUnlocked"},
    {CavalryImproved, kUpgrade, "TxtCavalryImprovedPrefab", "troop_cavalry", "NoticeCavalryImproved"},
    {ArcherUnlocked, kUpgrade, "TxtArcherUnlockedPrefab", "troop_archer", "NoticeArcherUnlocked"},
    {ArcherImproved, kUpgrade, "TxtArcherImprovedPrefab", "troop_archer", "NoticeArcherImproved"},
    {MageUnlocked, kUpgrade, "TxtMageUnlockedPrefab", "troop_wizard", "NoticeMageUnlocked"},
    {MageImproved, kUpgrade, "TxtMageImprovedPrefab", "troop_wizard", "NoticeMageImproved"},
};

// Compares each row's own notice with its position. If the row of NotEnoughMana, number 4, were
// taken out, SkillNotReady, whose value is 5, would land at index 4 and the result would be false.
constexpr bool FollowsTheEnum() {
    for (int index = 0; index < std::ssize(kNotices); ++index) {
        if (kNotices[index].notice != static_cast<Notice>(index)) return false;
    }
    return true;
}
// Stops the build on a misplaced row, which would otherwise give a notice another one's icon and
// text at run time.
static_assert(FollowsTheEnum());

}  // namespace

// The notice must be one of the enum's values, since the index is not checked. The reference
// points into the constant table and stays valid for the whole run.
const NoticeInfo& InfoOf(Notice notice) {
    return kNotices[static_cast<int>(notice)];
}

}  // namespace hm
