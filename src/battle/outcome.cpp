/*
 * Takes a battle from a won wave, a slain monster, a blow at the gate or a surrender to its
 * result. The public calls that can end a battle first check that it is running, then branch on
 * endless mode, monster hunt or ordinary day. Both victories and losses pass through Decide before
 * anything is paid or shown. Progress, streak and difficulty live in saved values, so the order in
 * which they are read and advanced matters.
 */
#include "battle/outcome.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/battle_speed.h"
#include "battle/battle_state.h"
#include "battle/monster_hunt.h"
#include "battle/skills/area_skills.h"
#include "battle/waves.h"
#include "castle/gate.h"
#include "economy/daily_quests.h"
#include "economy/quest_manager.h"
#include "economy/rewarded_videos.h"
#include "heroes/inventory.h"
#include "platform/core/log.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

constexpr float kSecondsBetweenWaves = 4;
constexpr int kWinsPerVideoOffer = 4;
constexpr int kEndlessWavesPerDifficultyStep = 3;
// Indexed by IndexOf of the rarity, so the order must follow the rarities from common to
// legendary.
constexpr Notice kChestReceived[kRarityCount] = {Notice::CommonChestReceived, Notice::RareChestReceived,
                                                 Notice::EpicChestReceived, Notice::LegendaryChestReceived};

}  // namespace

void Outcome::Build() {
    Object& canvas = gm.hud->interfaceV();
    pnlVictory = &VictoryPanel::Create(canvas, gm);
    pnlDefeat = BuildLossPanel(canvas, "pnlDefeat", "Defeat", "skull");
    pnlEndlessModeEnd = BuildLossPanel(canvas, "pnlEndlessModeEnd", "Endless", "endless");
    pnlEndlessModeEnd.window->title->SetText(kit::Loc("EndlessMode"));
    // The text is a function, so it reads the current wave number rather than the one at build
    // time.
    pnlEndlessModeEnd.note->SetText([this] { return fmt::format("{} {}", Localized("Wave"), endlessWaveNo.get()); });
    pnlEndlessModeEnd.note->Sized(22);
}

bool Outcome::won() const {
    // The visible panel is the only record of a victory, so HideResult also makes this false.
    return pnlVictory->object().activeSelf();
}

void Outcome::HideResult() {
    gm.videos->HideVictoryBonus();
    pnlVictory->object().SetActive(false);
    pnlDefeat.window->SetActive(false);
    pnlEndlessModeEnd.window->SetActive(false);
}

void Outcome::Decide() {
    // Marks the battle as decided before the rest is wound down, so that later blows or wins find
    // it no longer running.
    gm.battle->decided = true;
    gm.waves->Stop();
    gm.battleSpeed->EndBattle();
    gm.areaSkills->HideAimOverlays();
}

float Outcome::GateShare() const {
    // From 0 for a fallen gate to 1 for an unharmed one. The maximum must not be 0.
    return gm.gate->KapiCani / gm.gate->azamiCan;
}

void Outcome::KazanWave() {
    if (!gm.battle->running()) return;
    // Endless mode is asked first, because it has no last wave and counts in endlessWaveNo instead
    // of waveNo.
    if (gm.battle->isEndlessModeActive) {
        WinEndlessWave();
    } else if (gm.waves->waveNo == kWavesPerDay) {
        KazanDay();
    } else {
        ++gm.waves->waveNo;
        gm.waves->StartWave(kSecondsBetweenWaves);
    }
}

void Outcome::WinEndlessWave() {
    // Tests the wave just won, before the count goes up: waves 3, 6 and 9 raise the difficulty.
    // The streak is passed as 0, since endless waves earn no stars.
    if (endlessWaveNo % kEndlessWavesPerDifficultyStep == 0) oyunZorlugu += DifficultyGain(GateShare(), 0);
    endlessWaveNo += 1;
    gm.quests->KontrolEtEndlessWaveQuest();
    // The faction belongs to the coming wave, so it is set after the count and before StartWave.
    factionIndexEndless = FactionOf(endlessWaveNo);
    gm.waves->StartWave(kSecondsBetweenWaves);

    if (const auto chest = RollEndlessChest(random(), saves.Get(keys::chestDropRateLevel))) {
        Log::Info("Endless'tan item düştü");
        // The notice is shown only when the inventory reports success.
        if (gm.inventory->VerItem(ChestId(*chest))) gm.texts->Show(kChestReceived[IndexOf(*chest)]);
    }
}

void Outcome::KazanDay() {
    Decide();
    gm.dailyQuests->KontrolEtGunlukDayKazanmaGorevi();
    dayKazanmaSayisi += 1;
    // Wins 4, 8, 12 and so on bring the offer. Lost days don't count.
    if (dayKazanmaSayisi % kWinsPerVideoOffer == 0) gm.videos->OfferVictoryBonus();

    // Kept because dayNo moves on below, while the chest, the gems and the report's title belong
    // to the day that was won.
    const int wonDay = dayNo;
    const auto chest = RollDayChest(random(), wonDay, saves.Get(keys::chestDropRateLevel));
    if (chest) gm.inventory->VerItem(ChestId(*chest));
    // The track announces these gems after the return; they are paid now, lest the game be closed before that.
    const int gems = wonDay % kDaysPerTrack == 0 ? kTrackGems : 0;
    gm.wallet->AddGemsUnannounced(gems);

    dayNo += 1;
    factionIndex = FactionOf(dayNo);
    gm.quests->KontrolEtDayQuest();
    // Runs before the streak is updated, so the difficulty gain uses the streak as it stood before
    // this win.
    SetDifficulty();

    BattleState& battle = *gm.battle;
    // Grade pays out only the star bonus. The battle's total then takes in that bonus, while the
    // report keeps the two amounts apart.
    VictoryReport report = Grade(battle.kazanilanToplamAltin, battle.kazanilanToplamIsci);
    battle.kazanilanToplamAltin = SaturatingAdd(report.gold, report.bonusGold);
    // Three stars lengthen the streak by one; anything less sets it back to 0.
    ardArdaIyiKazanmaSayisi = report.stars == 3 ? SaturatingAdd(ardArdaIyiKazanmaSayisi, 1) : 0;
    report.subject = fmt::format("{} {}", Localized("Day"), wonDay);
    report.gems = gems;
    report.chest = chest;
    ShowVictory(report);
    gm.tutorial->GecBirSonrakiEgitime();
}

void Outcome::SetDifficulty() {
    oyunZorlugu += DifficultyGain(GateShare(), ardArdaIyiKazanmaSayisi);
    Log::Info("oyunZorlugu= {}", oyunZorlugu.get());
}

void Outcome::KazanMonsterHunt() {
    if (!gm.battle->running() || !gm.battle->isMonsterHuntActive) return;
    Decide();
    MonsterNo += 1;
    gm.quests->KontrolEtMonsterOldurmeQuest();

    // These come from the level stored when the monster was chosen.
    const MonsterRewards rewards = gm.monsterHunt->rewards();
    gm.wallet->ArtirToplamAltin(rewards.MonsterAltinOdulu, false);
    gm.wallet->ArtirToplamGem(rewards.MonsterGemOdulu, true, false);
    gm.wallet->ArtirBostakiIsciSayisi(rewards.MonsterWorkerOdulu);
    // The base rewards have been paid above; Grade adds the star bonus on the gold.
    VictoryReport report = Grade(rewards.MonsterAltinOdulu, rewards.MonsterWorkerOdulu);
    report.subject = gm.monsterHunt->ChosenName();
    report.gems = rewards.MonsterGemOdulu;
    ShowVictory(report);
}

VictoryReport Outcome::Grade(int gold, int workers) {
    VictoryReport report;
    report.stars = StarsFor(gm.gate->KapiCani, gm.gate->azamiCan);
    report.gold = gold;
    report.bonusGold = StarBonus(report.stars, gold);
    report.workers = workers;
    // Paid on the spot, so Grade may be called only once for each victory.
    gm.wallet->ArtirToplamAltin(report.bonusGold, false);
    return report;
}

void Outcome::ShowVictory(const VictoryReport& report) {
    pnlVictory->Show(report);
    gm.sounds->PlayFanfare("victory");
}

void Outcome::HasarVerKapiya(float gelenHasar) {
    if (!gm.battle->running()) return;
    float& KapiCani = gm.gate->KapiCani;
    // Health stops at 0: a blow of 50 at a gate with 30 left leaves 0, not -20, and loses the
    // battle.
    KapiCani = std::max(0.f, KapiCani - gelenHasar);
    if (KapiCani > 0) return;

    if (gm.battle->isEndlessModeActive) {
        BitEndless();
    } else if (gm.battle->isMonsterHuntActive) {
        KaybetMonsterHunt();
    } else {
        KaybetDay(false);
    }
}

void Outcome::GiveUp() {
    if (!gm.battle->running()) return;
    gm.battle->isEndlessModeActive ? BitEndless() : KaybetDay(true);
}

void Outcome::KaybetDay(bool oyundanKendiMiCikti) {
    // Only a fallen gate breaks the streak. A lost day changes neither dayNo nor the difficulty.
    if (!oyundanKendiMiCikti) ardArdaIyiKazanmaSayisi = 0;
    Lose(pnlDefeat, "defeat");
}

void Outcome::BitEndless() {
    Lose(pnlEndlessModeEnd, "endless_end");
}

void Outcome::KaybetMonsterHunt() {
    gm.battle->isMonsterHuntActive = false;
    Lose(pnlDefeat, "defeat");
}

void Outcome::Lose(const LossPanel& panel, std::string_view fanfare) {
    // Comes before the troops are removed, so that a win reported while the field is being cleared
    // has no effect.
    Decide();
    BattleState& battle = *gm.battle;
    battle.OrtadanKaldirAskerler();
    battle.OrtadanKaldirDusmanlar();
    // Health left in the gate means that the player gave up.
    panel.reason->SetText(kit::Loc(gm.gate->KapiCani > 0 ? "BattleLeft" : "GateFell"));
    panel.gold->SetNumber(battle.kazanilanToplamAltin);
    panel.workers->SetNumber(battle.kazanilanToplamIsci);
    panel.window->ShowInFront();
    gm.sounds->PlayFanfare(fanfare);
}

}  // namespace hm
