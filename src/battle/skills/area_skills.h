#pragma once

#include <array>
#include <optional>

#include "state/concern.h"

namespace hm {

class AimOverlay;
class SkillBar;

/// The skills that strike the enemy: the fireball and the frostball, which find their own target, the rain of fire
/// and the catapults, which are aimed with a tap, and the ballista volley.
class AreaSkills : public Concern {
public:
    using Concern::Concern;

    /// It serves the support skills too.
    SkillBar& bar() const { return *bar_; }
    /// Makes all ten skills ready.
    void ResetCooldowns();
    void HideAimOverlays();

private:
    void Build() override;

    void KullanFireball();
    void KullanFrostball();
    void AktiflestirRainFire();
    void RainFireShoot();
    void AktiflestirCatapultPlacement(std::size_t catapult);
    void CatapultShoot(std::size_t catapult);
    void OnClick_BallistaShoot();

    /// These start a skill's cooldown without a cast.
    void HazirlaRainFire();
    void HazirlaCatapult(std::size_t catapult);

    /// Nothing while there is no enemy.
    std::optional<Vec3> BulEnYakinDusmanPozisyonuKapiyaGore() const;

    SkillBar* bar_ = nullptr;
    std::array<AimOverlay*, 2> catapultPlacement{};
    AimOverlay* RainFirePlacement = nullptr;
};

}  // namespace hm
