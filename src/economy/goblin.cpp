/*
 * Keeps the goblin's remaining time, in days, and the assistant that works while it lasts. Buying
 * adds days and creates the assistant, and AdvanceCountdown uses them up and destroys it.
 */
#include "economy/goblin.h"

#include "economy/goblin_assistant_manager.h"
#include "economy/production.h"
#include "economy/reminders.h"
#include "platform/scene/scene.h"
#include "state/wallet.h"

namespace hm {

void Goblin::Build() {
    grounds_ = &scene().Create("goblinGrounds");
    actions().Register("SatinAlGoblin", this, &Goblin::SatinAlGoblin);
}

void Goblin::SatinAlGoblin() {
    if (!gm.wallet->TryPayGems(kPrice)) return;
    // Added to what is left, so hiring early loses no days.
    goblinKalanSure += kDays;
    CreateIfHired();
    gm.reminders->ScheduleLocalNotificationForGoblin();
}

double Goblin::SecondsLeft() const {
    return goblinKalanSure * kSecondsPerDay;
}

void Goblin::AdvanceCountdown(double seconds) {
    if (!GoblinAssistant) return;
    // The floor makes the comparison below exact: 10 seconds left and 60 passed give 0, not a
    // negative rest.
    goblinKalanSure = static_cast<float>(std::max(SecondsLeft() - seconds, 0.0) / kSecondsPerDay);
    if (goblinKalanSure == 0) GoblinAssistant->object().Destroy();
}

void Goblin::SendTo(BuildingGroup group) {
    if (GoblinAssistant) GoblinAssistant->AktiflestirToplanacakUrun(group);
}

void Goblin::CreateIfHired() {
    // A second purchase keeps the assistant that is already there.
    if (GoblinAssistant || goblinKalanSure == 0) return;
    GoblinAssistant = &grounds_->CreateChild("GoblinAssistant").Add<GoblinAssistantManager>(gm);
}

}  // namespace hm
