/*
 * Carries out the skills that strike an area, and the ballista. Build creates the skill bar and
 * the aiming overlays and registers the actions that buttons call. Fireball, frostball and
 * ballista act at once; rain of fire and the catapults first open an overlay, whose tap then calls
 * the matching shoot method. Each skill checks the bar first and pays only once it has something
 * to hit, so a failed attempt costs nothing.
 */
#include "battle/skills/area_skills.h"

#include "battle/battle_state.h"
#include "battle/projectiles/frostball_manager.h"
#include "battle/skills/aim_overlay.h"
#include "battle/skills/blasts.h"
#include "battle/skills/skill_bar.h"
#include "battle/units/combat.h"
#include "battle/units/enemy_swordsman_manager.h"
#include "battle/units/friend_tower_manager.h"
#include "battle/units/wall_shooter.h"
#include "castle/castle_scene.h"
#include "castle/siege_upgrades.h"
#include "platform/animation/animator.h"
#include "presentation/hud.h"
#include "presentation/kit/frames.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kSpellCooldown = 10;
constexpr float kRainHeight = 0.2f;

constexpr Color kCatapultMarker = Rgb(0xFFE9A8);
// The order matters: the index picks the overlay here, its slot in catapultPlacement and the
// engine in the scene's Catapults.
constexpr AimOverlay::Kind kCatapultOverlays[] = {
    {Skill::Catapult, "catapultPlacement", "btnCatapultPlacement", "CatapultShoot", kCatapultMarker},
    {Skill::Catapult2, "catapultPlacement_2", "btnCatapultPlacement_2", "CatapultShoot_2", kCatapultMarker},
};
constexpr AimOverlay::Kind kRainOverlay{Skill::RainFire, "RainFirePlacement", "btnRainFirePlacement", "RainFireShoot",
                                        Rgb(0xFF7A30)};

}  // namespace

void AreaSkills::Build() {
    Object& battleControls = gm.hud->pnlSavasEsnasindaEklenecekler->object();
    bar_ = &kit::Group(battleControls, "pnlSkills").object().Add<SkillBar>(gm);
    // Behind every other control, so that those still work while the player aims.
    Object& overlays = kit::Group(gm.hud->interfaceV(), "pnlAiming").object();
    overlays.SetSiblingIndex(0);

    for (std::size_t catapult = 0; catapult < catapultPlacement.size(); ++catapult) {
        const AimOverlay::Kind& kind = kCatapultOverlays[catapult];
        catapultPlacement[catapult] = &AimOverlay::Build(gm, overlays, kind);
        // The first action opens or closes the overlay, the second is its tap. The index is
        // captured by value because the loop variable is gone by the time they run.
        actions().Register(InfoOf(kind.skill).action, [this, catapult] { AktiflestirCatapultPlacement(catapult); });
        actions().Register(kind.action, [this, catapult] { CatapultShoot(catapult); });
    }
    RainFirePlacement = &AimOverlay::Build(gm, overlays, kRainOverlay);
    actions().Register("AktiflestirRainFire", this, &AreaSkills::AktiflestirRainFire);
    actions().Register("RainFireShoot", this, &AreaSkills::RainFireShoot);
    actions().Register("HazirlaRainFire", this, &AreaSkills::HazirlaRainFire);
    // These start a cooldown without a shot or a payment.
    actions().Register("HazirlaCatapult", [this] { HazirlaCatapult(0); });
    actions().Register("HazirlaCatapult_2", [this] { HazirlaCatapult(1); });
    actions().Register("KullanFireball", this, &AreaSkills::KullanFireball);
    actions().Register("KullanFrostball", this, &AreaSkills::KullanFrostball);
    actions().Register("OnClick_BallistaShoot", this, &AreaSkills::OnClick_BallistaShoot);
}

void AreaSkills::ResetCooldowns() {
    bar_->ResetCooldowns();
}

void AreaSkills::HideAimOverlays() {
    for (AimOverlay* overlay : catapultPlacement) overlay->SetShown(false);
    RainFirePlacement->SetShown(false);
}

void AreaSkills::KullanFireball() {
    if (!bar_->CheckReadyAndMana(Skill::Fireball)) return;
    // The enemy nearest to the gate is the one in question. The fireball is created right on its
    // position, with no flight.
    const auto target = BulEnYakinDusmanPozisyonuKapiyaGore();
    if (!target) return;
    scene().Create("fireball", *target).Add<FireballManager>(gm);
    bar_->Spend(Skill::Fireball, kSpellCooldown);
}

std::optional<Vec3> AreaSkills::BulEnYakinDusmanPozisyonuKapiyaGore() const {
    const EnemySwordsmanManager* nearest = NearestEnemy(gm, GatePosition(gm));
    return nearest ? std::optional(nearest->position()) : std::nullopt;
}

void AreaSkills::KullanFrostball() {
    if (!bar_->CheckReadyAndMana(Skill::Frostball)) return;
    // Needs the frostball hero among the ranged heroes. Without the hero, or without an enemy, the
    // method ends before anything is spent.
    const WallShooter* hero = FindHero(gm.battle->rangedHeroes, kFrostballHero);
    // Measured from the hero, not from the gate as for the fireball.
    EnemySwordsmanManager* target = hero ? NearestEnemy(gm, hero->position()) : nullptr;
    if (!target) return;
    FrostballManager::Cast(gm, hero->position() + 2.0f * kUp, *target);
    bar_->Spend(Skill::Frostball, kSpellCooldown);
}

void AreaSkills::AktiflestirRainFire() {
    if (!bar_->CheckReadyAndMana(Skill::RainFire)) return;
    // Read before HideAimOverlays, which would make it true every time, and a second press could
    // then never close the overlay.
    const bool opens = !RainFirePlacement->shown();
    HideAimOverlays();
    RainFirePlacement->SetShown(opens);
    gm.sounds->OynatButonSesi();
}

void AreaSkills::RainFireShoot() {
    // Mana is checked again because it may have been spent elsewhere since the overlay opened.
    if (!RainFirePlacement->shown() || !bar_->CheckMana(Skill::RainFire) || !RainFirePlacement->WasTapped()) return;
    const auto point = RainFirePlacement->AimedPoint();
    // A tap on the sky leaves the overlay open for another try.
    if (!point) return;
    HideAimOverlays();
    // Cooldown and payment are separate steps here, as the cooldown can also be started by its own
    // action.
    HazirlaRainFire();
    bar_->Pay(Skill::RainFire);
    scene().Create("rainOfFire", {point->x, kRainHeight, point->z}).Add<RainFireManager>(gm);
    gm.sounds->Play("skill_rain_of_fire");
}

void AreaSkills::HazirlaRainFire() {
    bar_->StartCooldown(Skill::RainFire, kSpellCooldown);
}

void AreaSkills::HazirlaCatapult(std::size_t catapult) {
    // The length is read from the siege upgrades at each shot, so an upgrade counts from the next
    // cooldown on.
    bar_->StartCooldown(catapultPlacement[catapult]->skill(), gm.siege->catapultCd);
}

void AreaSkills::AktiflestirCatapultPlacement(std::size_t catapult) {
    AimOverlay& overlay = *catapultPlacement[catapult];
    const bool closes = overlay.shown();
    HideAimOverlays();
    // Closing needs neither readiness nor mana. The overlays are already hidden by now, so a
    // refused press on one catapult still ends the aiming of another skill.
    if (!closes && !(bar_->IsReady(overlay.skill()) && bar_->CheckMana(overlay.skill()))) return;
    overlay.SetShown(!closes);
    gm.sounds->OynatButonSesi();
}

void AreaSkills::CatapultShoot(std::size_t catapult) {
    const AimOverlay& overlay = *catapultPlacement[catapult];
    // WasTapped also checks that the overlay is shown.
    if (!overlay.WasTapped() || !bar_->CheckMana(overlay.skill())) return;
    const auto point = overlay.AimedPoint();
    if (!point) return;
    HideAimOverlays();
    HazirlaCatapult(catapult);
    bar_->Pay(overlay.skill());
    // The engine only plays its animation and may be absent; the shot doesn't depend on it.
    if (const auto& engine = gm.castleScene->Catapults[catapult]) engine->Get<Animator>()->SetTrigger("shoot");
    gm.sounds->Play("catapult_launch");
    // The stone is created at the aimed point itself, not at the engine.
    scene().Create("catapultStone", *point).Add<CatapultDetonate>(gm);
}

void AreaSkills::OnClick_BallistaShoot() {
    if (!bar_->IsReady(Skill::Ballista) || !bar_->CheckMana(Skill::Ballista)) return;
    bool fired = false;
    // The |= doesn't stop at the first success as || would, so every tower present gets to shoot.
    for (const auto& tower : gm.castleScene->Towers) fired |= tower && tower->Shoot();
    // One payment and one cooldown cover the whole volley, however many towers fired.
    if (fired) bar_->Spend(Skill::Ballista, gm.siege->ballistaCd);
}

}  // namespace hm
