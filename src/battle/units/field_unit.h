#pragma once

#include <cstddef>

#include "battle/units/unit.h"
#include "presentation/kit/widgets_fwd.h"

namespace hm {

class AudioSource;
class NavAgent;

/// A unit of either side that walks the field, can be hurt and dies. It is alive while `Can` is above 0.
class FieldUnit : public Unit {
public:
    FieldUnit(GameManager& manager, const UnitTemplate& base);

    /// The one way to hurt it. The dead take nothing; a dying unit has left its list when this returns.
    void HasarAl(float hasar, UnitType saldiranUnitTipi);
    /// Sets the maximum, fills the hit points and fits the health bar to them.
    void SetMaxHealth(float hitPoints);
    float& Damage() override { return karakterHasari; }
    void SetAttackSpeed(float factor) override;

    bool monsterMi() const { return base().monsterIndex >= 0; }
    bool IsDead() const { return Can <= 0; }
    /// The point of its body that is struck by something coming from `from`.
    Vec3 ImpactPoint(Vec3 from) const;

    const UnitType unitTipi;
    /// How near an attacker must come.
    const float HasarAlmaMesafesi;
    /// How near it must come to its present target.
    float saldiriMesafesi;
    float AzamiCan;
    float Can;
    float karakterHasari;
    NavAgent* NMAgent = nullptr;
    /// The rider's animator; null on foot. `Anim` is then the horse's.
    Animator* CavalrymanAnim = nullptr;
    ui::Slider* SwordsmanSlider = nullptr;

protected:
    void Awake() override;
    virtual Color HealthBarColor() const = 0;
    /// It has fallen and left its list.
    virtual void OnDeath() = 0;

    /// The trigger of its next attack: a throw, or either of its two blows.
    virtual const char* NextAttack() const;
    /// The animator whose attacks count: the rider's, if there is one.
    Animator& Fighter() const { return CavalrymanAnim ? *CavalrymanAnim : *Anim; }
    float AttackDistanceTo(const FieldUnit& target) const;
    void RunTo(Vec3 point);
    void StandIdle();
    /// Stands and keeps its attack animation going, whose events deal the damage.
    void AttackTowards(Vec3 point);

    /// Among many units of a side, half of their sounds are left out.
    void PlayHitSound(std::size_t sideCount);
    /// Takes the javelin from its hand, and arms it again a moment later. False while the hand is empty.
    bool ReleaseJavelin(std::size_t sideCount);

    AudioSource* audioSource_ = nullptr;

private:
    ui::Slider& BuildHealthBar();
    void Fall();
    Routine SpawnJavelinEnum(bool crowded);

    float height_ = 0;
    bool holdsJavelin_ = true;
};

}  // namespace hm
