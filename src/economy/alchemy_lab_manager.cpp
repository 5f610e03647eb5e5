/*
 * Runs the potion labs: each one fills a timer, finishes a batch and then stands still until the
 * batch is collected. The state of a lab lives in saves, under the keys that its entry in kLabs
 * names. Uret moves the timers on, ToplaUrunlerAlchemyLab hands out a batch and starts the lab
 * again, and UpgradeAlchemyLab raises the level that sets the batch size.
 */
#include "economy/alchemy_lab_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/potions.h"
#include "economy/building_views.h"
#include "economy/goblin.h"
#include "economy/producer_panels.h"
#include "economy/production.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "platform/ui/image.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/world.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

constexpr BuildingGroup kGroup = BuildingGroup::AlchemyLab;

}  // namespace

void AlchemyLabManager::Build() {
    for (int lab = 0; lab < kLabCount; ++lab) {
        const std::string_view suffix = kLabs[lab].suffix;
        // The lambdas capture lab by value, since they run long after the loop variable is gone.
        actions().Register(fmt::format("ToplaUrunlerAlchemyLab{}", suffix),
                           [this, lab] { ToplaUrunlerAlchemyLab(lab); });
        actions().Register(fmt::format("UpgradeAlchemyLab{}", suffix), [this, lab] { UpgradeAlchemyLab(lab); });
    }
    const ProducerPanel panel = BuildAlchemyLabPanel(gm, saves);
    // Collecting dereferences these anchors, so they have to be set before any collect action
    // runs.
    iconAnchors_ = panel.anchors;
    const auto collectBoth = [this] {
        // Needs no test of its own, because a lab with nothing to collect returns early.
        for (int lab = 0; lab < kLabCount; ++lab) ToplaUrunlerAlchemyLab(lab);
    };
    gm.cameraMovement->SetPanel(View::AlchemyLab, *panel.window, {.collect = collectBoth});
    AddBuildingButton(gm, {.group = kGroup,
                           .name = "btnWorldAlchemyLab",
                           .position = platform().assets.Get<WorldLayout>().At("alchemy_labs_button").position,
                           .action = {"SwitchToAlchemyLab", true},
                           .isReady = [this] { return HoldsPotions(); }});
}

void AlchemyLabManager::Uret(const ProductionSpan& span) {
    for (int lab = 0; lab < kLabCount; ++lab) UretAlchemyLab(lab, span);
}

void AlchemyLabManager::UretAlchemyLab(int lab, const ProductionSpan& span) {
    const LabInfo& info = kLabs[lab];
    // No time builds up while a batch waits, so batches never stack.
    if (saves.Get(info.finished)) return;
    // The seconds are added up before rounding: 3.2 from the goblin and 1.5 from stock make 4.7
    // and count as 5, where rounding each would give 3 and 2. With 10 elapsed, the lab then stands
    // at 15.
    const double elapsed = saves.Get(info.elapsed) + std::nearbyint(span.goblinSeconds + span.stockSeconds);
    if (elapsed < uretimSureKapasitesi) return saves.Set(info.elapsed, static_cast<float>(elapsed));

    // Time beyond the capacity is dropped, so even a very long span yields a single batch.
    saves.Set(info.elapsed, 0);
    saves.Set(info.finished, 1);
    // The size follows the level at the moment of finishing, not the one at which the batch began.
    saves.Set(info.waiting, BatchSizeAt(saves.Get(info.level)));
    ShowRedDot();
    if (span.goblinStays) gm.goblin->SendTo(kGroup);
}

// Adds potions directly, without touching timers or waiting batches. The rate is one potion per
// level for each uretimSureKapasitesi seconds, and the fraction is dropped: level 3 for half that
// time makes 1.5, which gives 1.
void AlchemyLabManager::CreditGoblinWork(double seconds) {
    for (int lab = 0; lab < kLabCount; ++lab) {
        AddPotions(lab, TruncateToInt(seconds * saves.Get(kLabs[lab].level) / uretimSureKapasitesi), false);
    }
}

void AlchemyLabManager::ToplaUrunlerAlchemyLab(int lab) {
    const LabInfo& info = kLabs[lab];
    const int waiting = saves.Get(info.waiting);
    // A damaged save may call a lab finished that holds nothing: collecting sets that one going, too.
    if (waiting == 0 && !saves.Get(info.finished)) return;
    AddPotions(lab, waiting, true);
    saves.Set(info.finished, 0);
    saves.Set(info.elapsed, 0);
    saves.Set(info.waiting, 0);
    ShowRedDot();
    AnnounceCollect(gm, kGroup, lab == kHealthLab ? FlyingIcon::HealthPotion : FlyingIcon::ManaPotion,
                    *iconAnchors_[lab]);
}

void AlchemyLabManager::UpgradeAlchemyLab(int lab) {
    const LabInfo& info = kLabs[lab];
    // The cost is worked out from the level before the raise. When the wallet says no, nothing
    // changes.
    if (!gm.wallet->TryEmployWorkers(LabUpgradeCost(saves.Get(info.level)))) return;
    saves.Set(info.finished, 0);
    saves.Add(info.level, 1);
    gm.sounds->OynatUpgradeSesi();
}

// Counts waiting potions, whereas ShowRedDot goes by the finished flags.
bool AlchemyLabManager::HoldsPotions() const {
    return std::ranges::any_of(kLabs, [this](const LabInfo& info) { return saves.Get(info.waiting) > 0; });
}

void AlchemyLabManager::AddPotions(int lab, int count, bool uyariCiksinMi) {
    lab == kHealthLab ? gm.potions->ArtirHPPot(count, uyariCiksinMi) : gm.potions->ArtirMPPot(count, uyariCiksinMi);
}

// Recomputes the dot from the flags of all labs, so call it after changing one. Collecting from
// one lab leaves the dot lit while another is still finished.
void AlchemyLabManager::ShowRedDot() {
    const auto isFinished = [this](const LabInfo& info) { return saves.Get(info.finished) == 1; };
    RedDotOf(gm, kGroup).SetActive(std::ranges::any_of(kLabs, isFinished));
}

}  // namespace hm
