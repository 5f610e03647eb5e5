#pragma once

#include <string>

#include "battle/projectiles/projectile.h"

namespace hm {

inline constexpr Flight kBoltFlight{
    .hitDistance = 1.5f, .aimHeight = 1, .arc = 0.07f, .hitsTheDead = true, .lost = Flight::Lost::Hangs};

/// The look and sound of a magic bolt, whichever side casts it. They change nothing about its damage.
struct Bolt {
    static Bolt Of(int element);
    static Bolt Special() { return {"bolt_special", "bolt_special", 1.5f}; }

    /// Makes the missile glow, and flashes at the staff.
    void ShowLaunch(const GameManager& gm, Projectile& missile, bool audible) const;
    void ShowImpact(const GameManager& gm, Vec3 point, bool audible) const;

    std::string effect;
    std::string sound;
    float size = 1;
};

}  // namespace hm
