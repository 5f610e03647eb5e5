#include "economy/goblin_assistant_manager.h"

#include "economy/alchemy_lab_manager.h"
#include "economy/gold_producers.h"
#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/model/model_view.h"
#include "platform/platform.h"
#include "presentation/world.h"

namespace hm {
namespace {

constexpr float kReach = 2.5f;
constexpr float kWalkingSpeed = 5;
constexpr double kPoseSeconds = 1.8;
constexpr double kSecondsBetweenBuildings = 0.4;

}  // namespace

void GoblinAssistantManager::Awake() {
    const auto& layout = platform().assets.Get<WorldLayout>();
    dolanmaNoktalari = layout.Positions("goblin_patrol");
    uretimNoktalari = layout.Positions("goblin_stops");
    object().localPosition = layout.At("goblin_start").position;
    object().LookAt(Destination());
    object().Add<ModelView>("goblin");
    goblinAnimator = &object().Add<Animator>();
}

void GoblinAssistantManager::AktiflestirToplanacakUrun(BuildingGroup urunIndeksi) {
    toplanacakUrunIndeksi = urunIndeksi;
    object().LookAt(Destination());
}

Vec3 GoblinAssistantManager::Destination() const {
    return toplanacakUrunIndeksi ? uretimNoktalari[static_cast<int>(*toplanacakUrunIndeksi)]
                                 : dolanmaNoktalari[dolanmaNoktasiIndeksi];
}

void GoblinAssistantManager::Update() {
    Vec3& position = object().localPosition;
    if (glm::distance(position, Destination()) > kReach) {
        position = MoveTowards(position, Destination(), kWalkingSpeed * time().delta);
    } else if (!toplanacakUrunIndeksi) {
        dolanmaNoktasiIndeksi = 1 - dolanmaNoktasiIndeksi;
        object().LookAt(Destination());
    } else if (!topluyorMu) {
        StartRoutine(CollectEnum());
    }
}

Routine GoblinAssistantManager::CollectEnum() {
    topluyorMu = true;
    object().SetRotation(Euler(0, 180, 0));
    goblinAnimator->SetTrigger("Collect");
    co_await Wait(kPoseSeconds);

    const BuildingGroup group = *toplanacakUrunIndeksi;
    StartRoutine(group == BuildingGroup::AlchemyLab ? ToplaAlchemyLabUrunleri() : ToplaUrunleri(group));
    toplanacakUrunIndeksi = GetirUretimYapilmisBinaIndeksini();
    dolanmaNoktasiIndeksi = 0;
    object().LookAt(Destination());
    topluyorMu = false;
}

std::optional<BuildingGroup> GoblinAssistantManager::GetirUretimYapilmisBinaIndeksini() const {
    if (gm.alchemyLabs->HoldsPotions()) return BuildingGroup::AlchemyLab;
    for (const BuildingGroup group : {BuildingGroup::Farm, BuildingGroup::Hayloft, BuildingGroup::Gardenbed}) {
        if (gm.producers->HoldsGold(group)) return group;
    }
    return std::nullopt;
}

Routine GoblinAssistantManager::ToplaAlchemyLabUrunleri() {
    for (int lab = 0; lab < kLabCount; ++lab) {
        gm.alchemyLabs->ToplaUrunlerAlchemyLab(lab);
        co_await Wait(kSecondsBetweenBuildings);
    }
}

Routine GoblinAssistantManager::ToplaUrunleri(BuildingGroup group) {
    for (int producer = 0; producer < kProducerCount; ++producer) {
        if (kProducers[producer].group != group) continue;
        gm.producers->Collect(producer);
        co_await Wait(kSecondsBetweenBuildings);
    }
}

}  // namespace hm
