/*
 * Measures the real time since a saved stamp and shares it out between the buildings and the
 * countdowns. Start settles the time away, then a routine repeats the pass, and a return from
 * pause makes one at once. All of them go through TakeElapsedSeconds, which moves the stamp, so no
 * stretch of time is counted twice.
 */
#include "economy/production.h"

#include <algorithm>

#include "economy/alchemy_lab_manager.h"
#include "economy/daily_deals.h"
#include "economy/daily_quests.h"
#include "economy/goblin.h"
#include "economy/gold_producers.h"
#include "economy/special_offers.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"
#include "state/save/key_table.h"

namespace hm {
namespace {

constexpr double kSecondsBetweenPasses = 60;

// Pairs a saved key with its field, so that reading and writing the stamp walk the same table and
// cannot drift apart.
struct StampPart {
    Key<int> key;
    int DateTime::*field;
};

constexpr StampPart kStamp[] = {
    {keys::uretimSene, &DateTime::year},     {keys::uretimAy, &DateTime::month},
    {keys::uretimGun, &DateTime::day},       {keys::uretimSaat, &DateTime::hour},
    {keys::uretimDakika, &DateTime::minute}, {keys::uretimSaniye, &DateTime::second},
};

/// A damaged part reads as its default, which would make a believable but wrong date.
bool IsDamaged(const Preferences& preferences, Key<int> key) {
    // A part that was never stored is not damaged; birOncekiUretimTarihi deals with that case
    // itself.
    const KeyInfo& info = KeyTable()[key.row];
    const PreferenceValue* stored = preferences.Find(info.store, info.name);
    return stored && *stored != info.Read(preferences);
}

}  // namespace

void Production::Start() {
    const double away = TakeElapsedSeconds();
    // He can have worked no longer than his hire lasted: 5000 seconds away with 3000 left credit
    // 3000, and Pass then gives the other 2000 to the stocks.
    const double goblinWorked = std::min(away, gm.goblin->SecondsLeft());
    gm.producers->CreditGoblinWork(goblinWorked);
    gm.alchemyLabs->CreditGoblinWork(goblinWorked);
    Pass(away, goblinWorked);
    StartRoutine(YapUretimEnum());
}

void Production::OnApplicationPause(bool paused) {
    // Nothing is needed on the way into a pause, because the stamp stays put and the next
    // difference includes it.
    if (!paused) Pass(TakeElapsedSeconds());
}

Routine Production::YapUretimEnum() {
    while (true) {
        co_await WaitRealtime(kSecondsBetweenPasses);
        // Uses the measured time and not the nominal minute, so a late wake-up loses nothing.
        Pass(TakeElapsedSeconds());
    }
}

DateTime Production::birOncekiUretimTarihi(DateTime fallback) const {
    DateTime stamp;
    for (const StampPart& part : kStamp) {
        if (IsDamaged(platform().preferences, part.key)) return fallback;
        stamp.*part.field = saves.Get(part.key);
    }
    return saves.Has(keys::uretimDakika) && stamp.year > 1 && stamp.IsValid() ? stamp : fallback;
}

// Each call uses up the time it returns, so the result must reach Pass. The old stamp is read
// before the loop overwrites it. If the clock was set back the result is 0, and counting goes on
// from the earlier time.
double Production::TakeElapsedSeconds() {
    const DateTime now = platform().clock.Now();
    const auto elapsed = static_cast<double>(now.ToSeconds() - birOncekiUretimTarihi(now).ToSeconds());
    for (const StampPart& part : kStamp) saves.Set(part.key, now.*part.field);
    return std::max(elapsed, 0.0);
}

void Production::Pass(double seconds, double creditedSeconds) {
    // Read before AdvanceCountdown below, since the split needs the hire as it stood when the span
    // began. With 20 seconds left in a pass of 60, he gets 20 and the stocks 40.
    const double hired = gm.goblin->SecondsLeft();
    ProductionSpan span{.goblinStays = hired > seconds};
    if (!span.goblinStays) span.goblinSeconds = hired - creditedSeconds;
    span.stockSeconds = seconds - creditedSeconds - span.goblinSeconds;
    gm.producers->Uret(span);
    gm.alchemyLabs->Uret(span);

    const auto hours = static_cast<float>(seconds / kSecondsPerHour);
    gm.offers->AdvanceCountdowns(hours);
    gm.goblin->AdvanceCountdown(seconds);
    gm.dailyQuests->AdvanceCountdowns(hours);
    gm.dailyDeals->AdvanceCountdowns(hours);
}

}  // namespace hm
