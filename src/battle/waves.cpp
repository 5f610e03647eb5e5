/*
 * Sends enemies onto the field at a fixed pace, scales their stats to the battle, and shows the
 * day, its progress and the wave banner. StartWave fills EnemyForces and starts a routine that
 * announces the wave and spawns until the count is 0. A wave is won only when that count is 0 and
 * the enemy list is empty. Endless mode takes the same path but reads other saved keys. Build must
 * come before the other steps, which use its widgets unchecked.
 */
#include "battle/waves.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/battle_rules.h"
#include "battle/battle_state.h"
#include "battle/monster_hunt.h"
#include "battle/outcome.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "battle/units/unit_factory.h"
#include "platform/content/asset_files.h"
#include "platform/core/random.h"
#include "platform/platform.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/world.h"
#include "state/game_pause.h"

namespace hm {
namespace {

using kit::At;

constexpr float kSpawnInterval = 0.5f;
constexpr float kBannerSeconds = 2;
constexpr float kBannerFadeSeconds = 0.2f;

const std::vector<Place>& EnemySpawnPoints(AssetFiles& assets) {
    return assets.Get<WorldLayout>().All("enemy_spawns");
}

}  // namespace

void Waves::Build() {
    pnlOrtaUst = &kit::Plaque(*gm.hud->pnlBattlefield, "pnlOrtaUst", At(kit::kTop, 0, -57, 264, 30));
    kit::Title(*pnlOrtaUst, "txtDay", At(-80, 0, 88, 24), [this] {
        return gm.battle->isEndlessModeActive ? Localized("EndlessMode")
                                              : fmt::format("{} {}", Localized("Day"), shownDay_);
    }).Sized(16);
    sliderDay = &kit::ProgressBar(*pnlOrtaUst, "sliderDay", At(52, 0, 144, 18), kit::kRed);
    // One unit for each enemy of the day; SpawnEnemy takes one off at a time, so the bar runs down
    // from full.
    sliderDay->maxValue = kWavesPerDay * kEnemiesPerWave;
    kit::Number(*sliderDay, "txtWave", kit::Fill(14, 0, 6, 0), [this] {
        const std::string wave = fmt::format("{} {}", Localized("Wave"), CurrentWave());
        return gm.battle->isEndlessModeActive ? wave : fmt::format("{}/{}", wave, kWavesPerDay);
    }).Sized(11.5f);
    kit::Icon(*pnlOrtaUst, "iconWave", At(-21, 0, 23, 23), "skull");

    waveBanner_ = &kit::Plaque(*gm.hud->pnlSavasEsnasindaEklenecekler, "waveBanner", At(0, -40, 380, 60));
    waveBanner_->blocksPointer = false;
    waveBanner_->SetActive(false);
    for (const float side : {-1.f, 1.f}) kit::Icon(*waveBanner_, "icon", At(side * 158, 0, 42, 42), "wave");
    kit::Title(*waveBanner_, "txtWaveBasladi", kit::Fill(56, 5, 56, 5), [this] {
        return fmt::format("{}\n({} {})", Localized("EnemiesAreAttacking"), Localized("Wave"), CurrentWave());
    }).Sized(19);
}

int Waves::CurrentWave() const {
    return gm.battle->isEndlessModeActive ? saves.Get(keys::endlessWaveNo) : waveNo;
}

void Waves::Reset() {
    waveNo = 1;
    shownDay_ = saves.Get(keys::dayNo);
    sliderDay->SetValue(sliderDay->maxValue);
    pnlOrtaUst->SetActive(true);
}

void Waves::Stop() {
    EnemyForces = 0;
    StopRoutine(spawner_);
    StopRoutine(announcement_);
    waveBanner_->SetActive(false);
    pnlOrtaUst->SetActive(false);
}

void Waves::StartWave(float beklemeSuresi) {
    // Set before the delay starts, because the field may be empty meanwhile, and a count of 0
    // would let the win check pass before the first enemy comes.
    EnemyForces = kEnemiesPerWave;
    RestartRoutine(spawner_, SpawnEnemyEnum(beklemeSuresi));
}

Routine Waves::SpawnEnemyEnum(float beklemeSuresi) {
    co_await Wait(beklemeSuresi);
    // The banner runs as a routine of its own, so the first enemy does not wait for it to fade.
    RestartRoutine(announcement_, ShowWaveStarted());
    while (EnemyForces > 0) {
        SpawnEnemy();
        // The pause follows each enemy, so ten of them are all on the field 4.5 seconds after the
        // first.
        co_await Wait(kSpawnInterval);
    }
}

void Waves::SpawnEnemy() {
    const bool endless = gm.battle->isEndlessModeActive;
    // Faction 2 starts at kind 26, and the end handed to Range is 39, which already belongs to
    // faction 3. Range must therefore leave its upper bound out.
    const int firstKind = kKindsPerFaction * saves.Get(endless ? keys::factionIndexEndless : keys::factionIndex);
    const int kind = random().Range(firstKind, firstKind + kKindsPerFaction);
    const Place& point = random().Pick(EnemySpawnPoints(platform().assets));
    SetEnemyStats(CreateEnemy(gm, EnemyId(kind), point.position),
                  endless ? EndlessStrength(saves.Get(keys::endlessWaveNo)) : saves.Get(keys::oyunZorlugu));
    if (!endless) sliderDay->SetValue(sliderDay->value() - 1);
    // Lowered only once CreateEnemy has listed the enemy, so the last one is at no point missing
    // from both the count and the list.
    --EnemyForces;
}

// This multiplies what the enemy already has, so it may run only once for each enemy. The factor
// is taken from the field at the moment of spawning and does not follow later losses. With health
// 100 and a factor of 1.5, cavalry gets 100 * 1.5 * 1.6 * 1.25 = 300 and others 240, while damage
// takes the factor alone.
void Waves::SetEnemyStats(EnemySwordsmanManager& enemy, float strength) const {
    const auto count = [](const auto& units) { return static_cast<int>(units.size()); };
    const BattleState& battle = *gm.battle;
    const float factor = strength * FieldFactor(count(battle.FriendlyCharacterList), count(battle.meleeHeroes),
                                                count(battle.rangedHeroes));
    enemy.SetMaxHealth(enemy.AzamiCan * factor * 1.6f * (enemy.unitTipi == UnitType::Cavalry ? 1.25f : 1));
    enemy.karakterHasari *= factor;
}

// EnemyForces is left alone, so a monster does not count as part of a wave. It comes in at the
// first spawn point, and its strength ignores how many defenders there are.
void Waves::SpawnMonster() {
    const MonsterHunt& hunt = *gm.monsterHunt;
    EnemySwordsmanManager& monster =
        CreateEnemy(gm, MonsterId(hunt.seciliMonsterIndeksi()), EnemySpawnPoints(platform().assets).front().position);
    const float strength = MonsterStrength(saves.Get(keys::MonsterNo), hunt.SeciliMonsterLeveli());
    monster.SetMaxHealth(monster.AzamiCan * strength);
    monster.karakterHasari *= strength;
    pnlOrtaUst->SetActive(false);
    RestartRoutine(announcement_, ShowWaveStarted());
}

Routine Waves::ShowWaveStarted() {
    for (float passed = 0; passed < kBannerSeconds; passed += time().delta) {
        // A panel that holds the game covers the middle of the screen; the banner would only peek out behind it.
        waveBanner_->SetActive(!gm.pause->paused());
        // The smaller of the time passed and the time left sets the fade: 0.1 seconds from either
        // end gives 0.5, and the middle is capped at 1 below.
        const float presence = std::min(passed, kBannerSeconds - passed) / kBannerFadeSeconds;
        waveBanner_->alpha = std::min(presence, 1.f);
        waveBanner_->object().localScale = Vec3(Lerp(1.25f, 1.f, passed / kBannerFadeSeconds));
        co_await NextFrame();
    }
    // A routine that is stopped early does not get here, which is why Stop hides the banner
    // itself.
    waveBanner_->SetActive(false);
}

void Waves::KontrolEtWaveKazanildiMi() {
    // The field can be empty between two spawns, so an empty list alone does not mean that the
    // wave is beaten.
    if (gm.battle->running() && EnemyForces == 0 && gm.battle->EnemyCharacterList.empty()) gm.outcome->KazanWave();
}

}  // namespace hm
