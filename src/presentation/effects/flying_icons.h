#pragma once

#include <functional>

#include "presentation/kit/widgets_fwd.h"
#include "state/concern.h"

namespace hm {

enum class FlyingIcon { Coin, Gem, HealthPotion, ManaPotion };

/// Icons that fly across the screen to their counters. They are only a show: the gain itself is credited at once.
class FlyingIcons : public Concern {
public:
    using Concern::Concern;

    /// Sends one icon from a pixel to its counter, where it sounds.
    void Launch(FlyingIcon icon, Vec2 pixel);
    /// Sends it from the pixel at which a point of the world is seen.
    void LaunchFromWorld(FlyingIcon icon, Vec3 point);
    /// Sends `count` icons one after another.
    void LaunchBurst(FlyingIcon icon, Vec2 pixel, int count, float interval);

    /// The coins of a battle's gold.
    void OlusturCoinsDonKoye(int coinMiktari);
    void OlusturGemsDisenchant(int gemMiktari, const ui::Widget& btnDisenchant);
    /// Sends a won day's gem from the middle of the screen to the ten-day track and calls `onArrival` there. When that
    /// returns true, the gem flies on to the gem counter.
    void LaunchVictoryGem(const ui::Widget& imgGemDestination, std::function<bool()> onArrival);

private:
    const ui::Widget& CounterOf(FlyingIcon icon) const;
    ui::Image& Create(FlyingIcon icon, Vec2 pixel);
    Routine FlyTo(ui::Image& icon, const ui::Widget& target, float speed);
    Routine FlyToCounter(FlyingIcon icon, Vec2 pixel);
    Routine FlyVictoryGem(const ui::Widget& imgGemDestination, std::function<bool()> onArrival);
    Routine Burst(FlyingIcon icon, Vec2 pixel, int count, float interval);
    Routine KapaAltinSesiniEnum();

    /// Coins that arrive together sound once.
    bool AltinSesiCiksinMi = true;
};

}  // namespace hm
