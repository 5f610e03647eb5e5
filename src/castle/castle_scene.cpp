/*
 * Brings the castle's buildings into line with the `CastlePlan` of the saved wall index. Loading
 * and upgrading share `LoadWall`, which works out the whole plan and hands each building to
 * `Erect`; that replaces a model only when its name differs, so a repeated call changes nothing.
 * `Build` must come first, because the buildings are hung under `castle_`. `SetWall` expects the
 * new index to be saved already, and adds the notice and the camera slide.
 */
#include "castle/castle_scene.h"

#include <fmt/core.h>

#include "battle/units/unit_factory.h"
#include "castle/milestones.h"
#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/floating_texts.h"
#include "presentation/world.h"
#include "state/game_sounds.h"

namespace hm {
namespace {

// Decorations are numbered 0 to 6. A plan with a higher number would have it neither added nor
// removed.
constexpr int kMostDecorations = 7;
/// How far the castle view slides towards a new building: this share of the way to showing it where it shows the
/// gate, which keeps the rest of the castle in view.
constexpr float kGlideShare = 0.35f;

/// Gives a building exactly the decorations of its plan.
void Decorate(Object& building, const BuildingPlan& plan) {
    // Goes through the possible numbers rather than the plan's, so that a decoration which has
    // left the plan is found and destroyed. Decoration 4 on "wall_1" is the child
    // "wall_1_decor_4".
    for (int decoration = 0; decoration < kMostDecorations; ++decoration) {
        const std::string model = fmt::format("{}_decor_{}", building.name, decoration);
        Object* standing = building.Find(model);
        const bool wanted = plan.decorations.contains(decoration);
        if (wanted && !standing) AddStaticModel(building, model);
        if (standing && !wanted) standing->Destroy();
    }
}

}  // namespace

void CastleScene::Build() {
    castle_ = &scene().Create("castleBuildings");
}

// The tavern and the bank always have a model: at index 17 the tavern is "tavern_ruin", and at 18
// it becomes "tavern_0".
void CastleScene::LoadWall() {
    const CastlePlan plan = CastlePlanAt(saves.Get(keys::wallSeviyeIndeksi));
    ShowWall(plan.wall);
    ShowSiegeEngines(plan);
    Erect(CurrentTavern, BuildingModel("tavern", plan.tavern.tier), "tavern");
    Erect(CurrentBank, BuildingModel("bank", plan.bank.tier), "bank");
}

void CastleScene::SetWall() {
    const Milestone* milestone = MilestoneAt(saves.Get(keys::wallSeviyeIndeksi));
    if (!milestone) return;
    gm.texts->Show(Notice::WallFortified);
    // Comes before `BuildingOf`, because it may destroy the old building and fill the handle with
    // the new one.
    LoadWall();
    if (!milestone->glides) return;
    if (const Object* building = BuildingOf(milestone->change)) {
        // Across the castle view, not towards the wall, and at the camera's height.
        const CameraPose& castleView = gm.cameraMovement->ViewPose(View::Castle);
        // The camera's right, flattened to the ground and brought back to length 1, so that the
        // dot product below is a plain sideways distance.
        Vec3 across = castleView.rotation * kRight;
        across.y = 0;
        across = glm::normalize(across);
        const Vec3 gate = platform().assets.Get<WorldLayout>().At("gate").position;
        // A building 20 units to the right of the gate moves the target 7 units right of the
        // castle view (20 * 0.35); one to the left gives a negative distance and moves it left.
        Vec3 target = castleView.position + across * (glm::dot(building->position() - gate, across) * kGlideShare);
        target.y = gm.cameraMovement->camera().localPosition.y;
        gm.cameraMovement->GoturKamerayiBinayaEnum(target);
    }
}

// Towers are looked up by site, since `Towers` holds the turrets and not the buildings. Both kinds
// of wall change end in the default.
const Object* CastleScene::BuildingOf(const CastleChange& change) const {
    switch (change.kind) {
        case CastleChange::Kind::Tower:
            return towerSites_[change.slot].get();
        case CastleChange::Kind::Catapult:
        case CastleChange::Kind::CatapultDecoration:
            return Catapults[change.slot].get();
        case CastleChange::Kind::Tavern:
            return CurrentTavern.get();
        case CastleChange::Kind::Bank:
            return CurrentBank.get();
        default:
            return currentWall.get();
    }
}

void CastleScene::ShowWall(const BuildingPlan& plan) {
    // `Erect` returns a wall only when it is new, so the leaves and their event are set up once
    // for each wall put up. `gateLeaves` has to be pointed at the new ones, as the old wall is
    // gone.
    if (Object* wall = Erect(currentWall, BuildingModel("wall", plan.tier), "gate")) {
        Object& leaves = wall->CreateChild(wall->name + "_gate");
        leaves.Add<ModelView>(leaves.name);
        gateLeaves = &leaves.Add<Animator>();
        gateLeaves->OnEvent("OynatKapiSesi", [this] {
            // `Gate` clears "open" to close the gate, so the event makes no sound on the way back.
            if (gateLeaves->GetBool("open")) gm.sounds->Play("gate_open");
        });
    }
    // Outside the branch, because a decoration milestone leaves the wall model as it is: index 9
    // adds decoration 1 to the standing "wall_0".
    Decorate(*currentWall, plan);
}

void CastleScene::ShowSiegeEngines(const CastlePlan& plan) {
    for (int slot = 0; slot < std::ssize(Towers); ++slot) {
        const int tier = plan.towers[slot].tier;
        // An engine without a tier has no ruin; its site stays empty.
        if (tier < 0) continue;
        if (Object* tower = Erect(towerSites_[slot], BuildingModel("tower", tier), "towers", slot)) {
            Towers[slot] = CreateTurret(gm, *tower, tier);
        }
    }
    for (int slot = 0; slot < std::ssize(Catapults); ++slot) {
        const BuildingPlan& catapult = plan.catapults[slot];
        if (catapult.tier < 0) continue;
        if (Object* built = Erect(Catapults[slot], BuildingModel("catapult", catapult.tier), "catapults", slot)) {
            // The catapult gets an Animator, so it can't stay a static model.
            built->Get<ModelView>()->isStatic = false;
            built->Add<Animator>();
        }
        Decorate(*Catapults[slot], catapult);
    }
}

// The model name doubles as the record of what stands on the site. The handle is overwritten in
// place, so a pointer into the old building must be renewed by the caller whenever this returns an
// object.
Object* CastleScene::Erect(Handle<Object>& site, const std::string& model, std::string_view place, int slot) {
    if (site && site->name == model) return nullptr;
    if (site) site->Destroy();
    site = AddStaticModel(*castle_, model, platform().assets.Get<WorldLayout>().At(place, slot));
    return site.get();
}

}  // namespace hm
