#include "economy/gold_producers.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/building_views.h"
#include "economy/goblin.h"
#include "economy/producer_panels.h"
#include "economy/production.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/effects/flying_icons.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "presentation/world.h"
#include "presentation/world_subject.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {

void GoldProducers::Build() {
    for (int producer = 0; producer < kProducerCount; ++producer) {
        const ProducerInfo& info = kProducers[producer];
        BuildProduce(producer);
        actions().Register(fmt::format("ToplaUrunler{}{}", info.name, info.suffix),
                           [this, producer] { ToplaUrunler(producer); });
        actions().Register(fmt::format("Upgrade{}{}", info.name, info.suffix), [this, producer] { Upgrade(producer); });
    }
    actions().Register("AcGardenBedPanel", this, &GoldProducers::AcGardenBedPanel);
    BuildViews();
}

void GoldProducers::BuildProduce(int producer) {
    const ProducerInfo& info = kProducers[producer];
    Object& produce = scene().Create(fmt::format("produce{}{}", info.name, info.suffix));
    for (const Place& place : platform().assets.Get<WorldLayout>().All(info.produce)) {
        AddStaticModel(produce, place.model, place).SetActive(false);
    }
    sites_[producer].produce = &produce;
}

void GoldProducers::ShowProduceOf(const ui::Widget& panel, int producer) {
    const ProducerInfo& info = kProducers[producer];
    if (Object* collect = panel.object().Find(fmt::format("btnToplaUrunler{}{}", info.name, info.suffix))) {
        collect->Add<WorldSubject>([this, producer]() -> const Object* { return sites_[producer].produce; });
    }
}

void GoldProducers::BuildViews() {
    const auto& layout = platform().assets.Get<WorldLayout>();
    for (const int producer : {kFarm, kHayloft}) {
        const ProducerInfo& info = kProducers[producer];
        const ProducerPanel panel = BuildFarmsteadPanel(gm, saves, info);
        sites_[producer].coinAnchor = panel.anchors.front();
        ShowProduceOf(*panel.window, producer);
        gm.cameraMovement->SetPanel(ViewOf(info.group), *panel.window,
                                    {.collect = [this, producer] { ToplaUrunler(producer); }});
        AddBuildingButton(gm, {.group = info.group,
                               .name = fmt::format("btnWorld{}", info.name),
                               .position = layout.At(producer == kFarm ? "farm_button" : "hayloft_button").position,
                               .action = {fmt::format("SwitchTo{}", info.name), true},
                               .isReady = [this, producer] { return IsFull(producer); }});
    }

    const ProducerPanel garden = BuildGardenbedPanel(gm, saves);
    gm.cameraMovement->SetPanel(View::Gardenbed, *garden.window);
    for (int bed = 0; bed < kGardenBedCount; ++bed) {
        sites_[bed].coinAnchor = garden.anchors[bed];
        ShowProduceOf(*garden.window, bed);
        const std::string action = fmt::format("ToplaUrunlerGardenbedWC_{}", bed + 1);
        actions().Register(action, [this, bed] { ToplaUrunlerGardenbedWC(bed); });
        AddBuildingButton(gm, {.group = BuildingGroup::Gardenbed,
                               .name = fmt::format("btnWorldGardenbed{}", kProducers[bed].suffix),
                               .position = layout.At("garden_beds_button", bed).position,
                               .action = action,
                               .isReady = [this, bed] { return IsFull(bed); },
                               .model = kProducers[bed].produce,
                               .captioned = bed == kGardenBedCount / 2});
    }
}

void GoldProducers::Uret(const ProductionSpan& span) {
    for (int producer = 0; producer < kProducerCount; ++producer) Uret(producer, span);
}

void GoldProducers::Uret(int producer, const ProductionSpan& span) {
    const ProducerInfo& info = kProducers[producer];
    const int level = saves.Get(info.level);
    gm.wallet->ArtirToplamAltin(TruncateToInt(GoldMade(level, span.goblinSeconds)), true);
    if (!IsFull(producer)) {
        const double stock = saves.Get(info.stock) + GoldMade(level, span.stockSeconds);
        const double elapsed = saves.Get(info.elapsed) + span.stockSeconds;
        saves.Set(info.stock, std::min(static_cast<float>(stock), StorageAt(level)));
        saves.Set(info.elapsed, static_cast<float>(std::min(elapsed, uretimSureKapasitesi)));
    }
    if (IsFull(producer)) RedDotOf(gm, info.group).SetActive(true);
    if (span.goblinStays) gm.goblin->SendTo(info.group);
    YukleUretim(producer);
}

void GoldProducers::CreditGoblinWork(double seconds) {
    for (const ProducerInfo& info : kProducers) {
        gm.wallet->ArtirToplamAltin(TruncateToInt(GoldMade(saves.Get(info.level), seconds)), false);
    }
}

void GoldProducers::Collect(int producer) {
    if (saves.Get(kProducers[producer].stock) >= 1) Empty(producer);
}

void GoldProducers::ToplaUrunler(int producer) {
    Collect(producer);
    if (producer == kFarm) gm.tutorial->GecBirSonrakiEgitime();
}

void GoldProducers::Empty(int producer) {
    const ProducerInfo& info = kProducers[producer];
    gm.wallet->ArtirToplamAltin(TruncateToInt(saves.Get(info.stock)), true);
    saves.Set(info.stock, 0);
    saves.Set(info.elapsed, 0);
    for (Object* piece : sites_[producer].produce->children()) piece->SetActive(false);
    if (!HoldsGold(info.group)) RedDotOf(gm, info.group).SetActive(false);
    AnnounceCollect(gm, info.group, FlyingIcon::Coin, *sites_[producer].coinAnchor);
}

void GoldProducers::Upgrade(int producer) {
    const Key<int> level = kProducers[producer].level;
    if (!gm.wallet->TryEmployWorkers(ProducerUpgradeCost(saves.Get(level)))) return;
    saves.Add(level, 1);
    gm.sounds->OynatUpgradeSesi();
}

bool GoldProducers::HoldsGold(BuildingGroup group) const {
    return std::ranges::any_of(
        kProducers, [&](const ProducerInfo& info) { return info.group == group && saves.Get(info.stock) > 0; });
}

void GoldProducers::ToplaUrunlerGardenbedWC(int bed) {
    gm.cameraMovement->IsOpen(View::Gardenbed) ? ToplaUrunler(bed) : AcGardenBedPanel();
}

void GoldProducers::AcGardenBedPanel() {
    gm.cameraMovement->SwitchToBuilding(View::Gardenbed);
    gm.sounds->OynatButonSesi();
}

bool GoldProducers::IsFull(int producer) const {
    const ProducerInfo& info = kProducers[producer];
    return saves.Get(info.stock) >= StorageAt(saves.Get(info.level));
}

void GoldProducers::YukleUretim(int producer) {
    const ProducerInfo& info = kProducers[producer];
    const std::vector<Object*>& pieces = sites_[producer].produce->children();
    const double bands =
        double{saves.Get(info.stock)} * static_cast<double>(pieces.size()) / StorageAt(saves.Get(info.level));
    const bool full = IsFull(producer);
    for (int piece = 0; piece < std::ssize(pieces); ++piece) {
        if (full || bands > piece + 1) pieces[piece]->SetActive(true);
    }
}

}  // namespace hm
