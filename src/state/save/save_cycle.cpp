/*
 * Runs a routine that counts a new save version and flushes it once a minute; a save that falls
 * due in battle ends the routine, and ResumeAfterBattle saves and starts a fresh one.
 */
#include "state/save/save_cycle.h"

#include "battle/battle_state.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"

namespace hm {
namespace {

constexpr double kSecondsBetweenSaves = 60;

}  // namespace

void SaveCycle::Kaydet() {
    saves.Add(keys::saveVersion, 1);
    platform().preferences.Flush();
}

Routine SaveCycle::SaveUserDataToLocalEnum() {
    while (true) {
        co_await Wait(kSecondsBetweenSaves);
        if (gm.battle->inBattle) break;
        Kaydet();
    }
    kayitErtelendiMi = true;
}

void SaveCycle::ResumeAfterBattle() {
    // With no save postponed the routine is still running, and starting another would double the
    // cycle.
    if (!std::exchange(kayitErtelendiMi, false)) return;
    Kaydet();
    StartRoutine(SaveUserDataToLocalEnum());
}

}  // namespace hm
