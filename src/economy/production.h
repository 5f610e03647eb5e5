#pragma once

#include "platform/core/clock.h"
#include "state/concern.h"

namespace hm {

inline constexpr double kSecondsPerHour = 3600;
inline constexpr double kSecondsPerDay = 24 * kSecondsPerHour;

/// The real time that one pass hands to the buildings.
struct ProductionSpan {
    /// What a goblin who has now left worked of it. His gold goes straight to the purse, whatever the storage.
    double goblinSeconds = 0;
    /// The rest, which fills the stocks.
    double stockSeconds = 0;
    /// The goblin is still hired at its end.
    bool goblinStays = false;
};

/// The kingdom's one clock. Once a minute it credits the real time since its last pass to the buildings and to every
/// countdown. That moment is saved, so the first pass covers the time for which the game was closed.
class Production : public Concern {
public:
    using Concern::Concern;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    Routine YapUretimEnum();

    /// The moment of the last pass, unless none is stored or it is damaged.
    DateTime birOncekiUretimTarihi(DateTime fallback) const;
    /// Moves the stamp to now, and returns the seconds that it moved forward.
    double TakeElapsedSeconds();
    /// The buildings have been paid for the first `creditedSeconds` already.
    void Pass(double seconds, double creditedSeconds = 0);
};

}  // namespace hm
