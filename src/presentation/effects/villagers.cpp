/*
 * Creates six villagers and keeps each walking its own list of waypoints. Build gives every
 * villager a model, an animator and an NPCDolan, whose Wander loops through turning, walking,
 * working or resting, and choosing the next stop. The stop and direction are fields, so a walk
 * begun anew by OnEnable heads for the same waypoint as before.
 */
#include "presentation/effects/villagers.h"

#include <fmt/core.h>

#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/model/model_view.h"
#include "platform/platform.h"
#include "platform/scene/scene.h"

namespace hm {
namespace {

constexpr int kVillagerCount = 6;
constexpr float npcDolanmaHizi = 1;
constexpr float beklemeSuresi = 3;
constexpr float calismaSuresi = 10;
constexpr float kArrivalDistance = 0.5f;

}  // namespace

Routine NPCDolan::Wander() {
    Animator& npcAnimator = *object().Get<Animator>();
    while (true) {
        const Place& waypoint = dolanmaNoktalari[dolanmaNoktasiSirasi];
        object().LookAt(waypoint.position);
        npcAnimator.SetTrigger("Walk");
        // Arrival leaves a margin of 0.5, so a villager stops just short of the waypoint and turns
        // to the next one from there.
        while (glm::distance(object().localPosition, waypoint.position) > kArrivalDistance) {
            co_await NextFrame();
            object().localPosition =
                MoveTowards(object().localPosition, waypoint.position, npcDolanmaHizi * time().delta);
        }
        npcAnimator.SetTrigger(waypoint.work ? "Work" : "Idle");
        co_await Wait(waypoint.work ? calismaSuresi : beklemeSuresi);
        ChooseNextWaypoint();
    }
}

// Turns round at both ends: three waypoints are visited as 0, 1, 2, 1, 0. A walk needs at least
// two, because with one the second test wins and the index becomes -1.
void NPCDolan::ChooseNextWaypoint() {
    if (dolanmaNoktasiSirasi == 0) ileriYondeMi = true;
    if (dolanmaNoktasiSirasi + 1 == std::ssize(dolanmaNoktalari)) ileriYondeMi = false;
    dolanmaNoktasiSirasi += ileriYondeMi ? 1 : -1;
}

void Villagers::Build() {
    villagers = &scene().Create("villagers");
    const auto& layout = platform().assets.Get<WorldLayout>();
    for (int index = 0; index < kVillagerCount; ++index) {
        const std::vector<Place>& walk = layout.All(fmt::format("villager_walk_{}", index));
        Object& villager = villagers->CreateChild(fmt::format("villager_{}", index + 1));
        villager.localPosition = walk.front().position;
        villager.Add<ModelView>(villager.name);
        villager.Add<Animator>();
        // Added after the Animator, which Wander looks up as soon as it runs.
        villager.Add<NPCDolan>(walk);
    }
}

}  // namespace hm
