/*
 * Holds what both sides' fighters share: body, health bar, movement, attack triggers and death.
 * Awake builds the parts, and a subclass must call it before it binds its own events or touches
 * the bar. The subclass's Update then picks between RunTo, StandIdle and AttackTowards, while
 * HasarAl takes the damage and, at the last hit point, runs Fall, LeaveList and OnDeath in that
 * order. Can decides whether the unit lives, and holdsJavelin_ whether it can throw.
 */
#include "battle/units/field_unit.h"

#include <algorithm>

#include "battle/units/combat.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/particles/particle_system.h"
#include "presentation/kit/meters.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

constexpr float kWidestAgent = 2;
/// A whole army strikes a monster at once; at full strength it would be white throughout.
constexpr float kMonsterFlash = 0.3f;
constexpr float kRearmSeconds = 0.5f;
constexpr const char* kAttacks[] = {"Attack_1", "Attack_2"};
constexpr const char* kDeaths[] = {"Die_1", "Die_2"};
constexpr const char* kMeleeHitSounds[] = {"melee_hit_1", "melee_hit_2"};

}  // namespace

FieldUnit::FieldUnit(GameManager& manager, const UnitTemplate& base)
    : Unit(manager, base),
      unitTipi(base.unitTipi),
      HasarAlmaMesafesi(base.reach),
      saldiriMesafesi(base.reach),
      AzamiCan(base.health),
      Can(base.health),
      karakterHasari(base.damage) {}

void FieldUnit::Awake() {
    Unit::Awake();
    // The rider has to exist before a subclass binds its events, because Fighter() returns the
    // horse's animator until this is set.
    if (unitTipi == UnitType::Cavalry) CavalrymanAnim = &object().CreateChild("Cavalryman").Add<Animator>(1);
    NMAgent = &object().Add<NavAgent>();
    NMAgent->speed = base().speed;
    // A body radius of 3 gives an agent of radius 2; the bar, the impact point and the fall effect
    // still use the full 3.
    NMAgent->radius = std::min(base().bodyRadius, kWidestAgent);
    audioSource_ = &object().Add<AudioSource>();

    // Measured before BuildHealthBar, which hangs the bar at this height; ImpactPoint uses it
    // later.
    height_ = view_->SocketPosition("overhead").y - position().y;
    SwordsmanSlider = &BuildHealthBar();
    // The bar stays hidden until the first hit that the unit survives, when HasarAl shows it.
    SwordsmanSlider->object().parent()->SetActive(false);
    SetMaxHealth(AzamiCan);
}

ui::Slider& FieldUnit::BuildHealthBar() {
    // A hero with a body radius of 0.5 gets 17 + 10 + 8 = 35; a soldier of the same size gets 27.
    const float width = 17 + 20 * base().bodyRadius + (HeroMu() ? 8.0f : 0.0f);
    if (!monsterMi()) return kit::HealthBar(object(), "SwordsmanSlider", height_, HealthBarColor(), width);
    // A monster's head is often above the edge of the screen, so its bar lies below its feet.
    ui::Slider& bar = kit::HealthBar(object(), "SwordsmanSlider", 0, HealthBarColor());
    bar.SetPlace(kit::At(0, -26, 140, 11));
    return bar;
}

void FieldUnit::SetMaxHealth(float hitPoints) {
    AzamiCan = Can = hitPoints;
    SwordsmanSlider->Set(Can, AzamiCan);
}

void FieldUnit::SetAttackSpeed(float factor) {
    AttackSpeed = factor;
    Fighter().SetFloat("AttackSpeed", factor);
}

void FieldUnit::HasarAl(float hasar, UnitType saldiranUnitTipi) {
    if (IsDead()) return;
    // Can may drop below 0 and is not clamped, which is why IsDead tests for 0 or less.
    Can -= hasar * TriangleFactor(saldiranUnitTipi, unitTipi);
    view_->Flash(monsterMi() ? kMonsterFlash : 1);
    SwordsmanSlider->SetValue(Can);
    SwordsmanSlider->object().parent()->SetActive(!IsDead());
    if (!IsDead()) return;
    // The unit leaves its list before OnDeath, since PayKillRewards expects an enemy that is no
    // longer listed.
    Fall();
    LeaveList();
    OnDeath();
}

void FieldUnit::Fall() {
    Anim->SetTrigger(random().Pick(kDeaths));
    if (CavalrymanAnim) CavalrymanAnim->SetTrigger("Horseman_Death");
    NMAgent->isStopped = true;
    NMAgent->SetEnabled(false);
    // A body radius of 0.5 shows the effect at its natural size, and a radius of 2 at two and a
    // half times that.
    SpawnEffect(scene(), "unit_fall", position()).object().localScale = Vec3(0.5f + base().bodyRadius);
}

Vec3 FieldUnit::ImpactPoint(Vec3 from) const {
    const Vec3 centre = position() + kUp * (0.45f * height_);
    // The attacker's point is brought to the height of the centre, so the shift towards it is
    // level and at most 0.7 of the body radius.
    return MoveTowards(centre, {from.x, centre.y, from.z}, 0.7f * base().bodyRadius);
}

float FieldUnit::AttackDistanceTo(const FieldUnit& target) const {
    if (target.unitTipi == UnitType::Javelinman) return HasarAlmaMesafesi;
    // The longer reach wins: a unit with 1.5 against a target with 3 stops at 3, and does not push
    // into a wide body. A javelinman's own value is left out of this.
    return std::max(HasarAlmaMesafesi, target.HasarAlmaMesafesi);
}

void FieldUnit::RunTo(Vec3 point) {
    // StandIdle and AttackTowards leave the agent stopped, so each run has to release it first.
    NMAgent->isStopped = false;
    NMAgent->SetDestination(point);
    Anim->SetTrigger("Run");
    if (CavalrymanAnim) CavalrymanAnim->SetTrigger("Horseman_gallope");
}

void FieldUnit::StandIdle() {
    NMAgent->isStopped = true;
    Anim->SetTrigger("FightIdle");
    if (CavalrymanAnim) CavalrymanAnim->SetTrigger("Horseman_idle");
}

void FieldUnit::AttackTowards(Vec3 point) {
    NMAgent->isStopped = true;
    // The horse stands while its rider strikes. On foot Anim is the fighter itself and gets the
    // attack trigger alone.
    if (CavalrymanAnim) Anim->SetTrigger("FightIdle");
    Fighter().SetTrigger(NextAttack());
    Face(point);
}

const char* FieldUnit::NextAttack() const {
    return base().weapon == Weapon::Javelin ? "Throw" : random().Pick(kAttacks);
}

void FieldUnit::PlayHitSound(std::size_t sideCount) {
    // A unit whose last sound is still playing stays silent, whatever the size of its side.
    if (audioSource_->isPlaying() || !Sounds(random(), sideCount >= kCrowdForHitSounds)) return;
    audioSource_->Play(random().Pick(kMeleeHitSounds), gm.sounds->EffectsVolume());
}

bool FieldUnit::ReleaseJavelin(std::size_t sideCount) {
    if (!holdsJavelin_) return false;
    StartRoutine(SpawnJavelinEnum(sideCount >= kCrowdForLaunchSounds));
    return true;
}

Routine FieldUnit::SpawnJavelinEnum(bool crowded) {
    // While this is false ReleaseJavelin refuses, and the caller drops that throw instead of
    // delaying it.
    holdsJavelin_ = false;
    co_await Wait(kRearmSeconds);
    holdsJavelin_ = true;
    if (Sounds(random(), crowded)) gm.sounds->Play("javelin_throw");
}

}  // namespace hm
