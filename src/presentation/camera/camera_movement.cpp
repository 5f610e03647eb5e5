/*
 * Decides which requests the camera accepts, and keeps the panels and bars in step with it. Build
 * reads the poses, makes the camera and registers the actions that buttons call. A request checks
 * the tap filter, the battle and the shared flags as far as they concern it, then hands a routine
 * to StartMove. The routines call back into LeaveCurrentView, OpenPanel and ShowBars as they leave
 * and arrive. openView_, battleMode_, inTransition_ and barsCovered_ tie the two sides together.
 */
#include "presentation/camera/camera_movement.h"

#include <fmt/core.h>

#include "battle/battle_state.h"
#include "platform/content/data_node.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "presentation/camera/swipe_input.h"
#include "presentation/camera/view_table.h"
#include "presentation/camera/world_buttons.h"
#include "presentation/kit/kit.h"
#include "presentation/sliding_panel.h"
#include "state/game_sounds.h"

// What the camera accepts, and the panels. The moves themselves are in camera_moves.cpp.
namespace hm {
namespace {

/// A touch that has travelled this far sideways, in canvas units, or lasted this long is no tap.
constexpr float kTapReach = 5;
constexpr double kTapSeconds = 0.5;
/// The views are framed for a screen of 16:9: a squarer one sees as far to each side, and more above and below.
constexpr float kFramedAspect = 16.f / 9;

// A view that names no field of view takes the default of CameraPose.
CameraPose ReadPose(const DataNode& node) {
    return {node["position"].Vector(), Euler(node["angles"].Vector()),
            node.Float("fieldOfView", CameraPose().fieldOfView)};
}

}  // namespace

// LoadPoses comes first because the camera is created at the kingdom's pose. The hud's battlefield
// panel must exist by now, since the angle buttons are made inside it.
void CameraMovement::Build() {
    LoadPoses();
    rememberedPose_ = normalModePose_;
    camera_ = &scene().Create("Main Camera", normalModePose_.position, normalModePose_.rotation);
    Camera& lens = camera_->Add<Camera>();
    lens.fieldOfView = normalModePose_.fieldOfView;
    lens.narrowestAspect = kFramedAspect;
    camera_->Add<SwipeInput>(gm);
    camera_->Add<WorldButtons>(gm);
    BuildAngleButtons();
    RegisterActions();
}

void CameraMovement::LoadPoses() {
    const DataNode file = DataNode::Load(platform().assets, "world/camera.json");
    kameraGecisHizi = file["kameraGecisHizi"].Float();
    kameraDonmeHizi = file["kameraDonmeHizi"].Float();
    const DataNode views = file["views"];
    normalModePose_ = ReadPose(views["Kingdom"]);
    const CameraPose battle = ReadPose(views["Battle"]);
    battleModeCameraPosition = battle.position;
    battleModeCameraRotation = battle.rotation;
    battleFieldOfView_ = battle.fieldOfView;
    // The array ends before Troops, which has no pose. ViewPose indexes it by the value of View,
    // so the rows of kViews must keep the order of that enum.
    for (std::size_t view = 0; view < viewPoses_.size(); ++view) viewPoses_[view] = ReadPose(views[kViews[view].name]);
}

void CameraMovement::BuildAngleButtons() {
    for (int angle = 1; angle <= std::ssize(imgCameraView); ++angle) {
        const std::string name = fmt::format("SwitchToCameraView_{}", angle);
        // The buttons stand 40 units apart: angles 1, 2 and 3 get 56, 16 and -24.
        const auto place = kit::At(kit::kLeft, 26, static_cast<float>(96 - 40 * angle), 36, 36);
        imgCameraView[angle - 1] =
            &kit::IconButton(*gm.hud->pnlBattlefield, fmt::format("imgCameraView_{}", angle), place,
                             fmt::format("camera_{}", angle), angle == 1 ? Action(name, true) : Action(name));
    }
    MarkBattleAngle(1);
}

// Records and colours the choice without moving the camera; the caller starts the move.
void CameraMovement::MarkBattleAngle(int angle) {
    battleAngle_ = angle;
    for (int index = 0; index < std::ssize(imgCameraView); ++index) {
        imgCameraView[index]->SetTone(index + 1 == angle ? kit::Tone::Red : kit::Tone::Wood);
    }
}

void CameraMovement::RegisterActions() {
    // These three actions carry worldCanvasMi, so a tap on the building in the world can reach the
    // collect hook. The next three leave it false and can only open.
    for (const View view : {View::AlchemyLab, View::Farm, View::Hayloft}) {
        actions().Register(fmt::format("SwitchTo{}", InfoOf(view).name),
                           [this, view](bool worldCanvasMi) { SwitchToBuilding(view, worldCanvasMi); });
    }
    for (const View view : {View::Gardenbed, View::DailyDeals, View::Castle}) {
        actions().Register(fmt::format("SwitchTo{}", InfoOf(view).name), [this, view] { SwitchToBuilding(view); });
    }
    const auto turn = [this](int angle, bool sound) {
        // Both checks guard the buttons alone: a direct call to SwitchToCameraView may replace a
        // turn that is still under way.
        if (PassesTapFilter() && !kameraGecisiVarMi) SwitchToCameraView(angle, sound);
    };
    // Angle 1 takes the sound flag as an argument, so its button must pass one, as
    // BuildAngleButtons does.
    actions().Register("SwitchToCameraView_1", [turn](bool sound) { turn(1, sound); });
    actions().Register("SwitchToCameraView_2", [turn] { turn(2, true); });
    actions().Register("SwitchToCameraView_3", [turn] { turn(3, true); });
    actions().Register("SwitchToHeroesHall", this, &CameraMovement::SwitchToHeroesHall);
    actions().Register("SwitchToTroops", this, &CameraMovement::SwitchToTroops);
    actions().Register("SwitchToBattleMode", this, &CameraMovement::SwitchToBattleMode);
    actions().Register("SwitchToNormalMode", this, &CameraMovement::SwitchToNormalMode);
    actions().Register("KapaHerhangiBirPanel", this, &CameraMovement::KapaHerhangiBirPanel);
}

void CameraMovement::SetPanel(View view, ui::Widget& panel, ViewHooks hooks) {
    PanelOf(view) = {&panel.object().Add<SlidingPanel>(Vec2(0, -30), 0.6f), std::move(hooks)};
}

void CameraMovement::Update() {
    const Pointer& pointer = platform().input.pointer();
    if (pointer.phase == PointerPhase::Began) {
        touchBeganAt_ = time().realNow;
        touchPosition = pointer.position;
    }
    // Worked out anew at each update, so hiding or showing this panel elsewhere does not last.
    gm.hud->pnlBattlefield->SetActive(battleMode_ && !openView_ && !barsCovered_);
}

// True when no touch is in progress, so calls that come from code pass. The reach grows with the
// canvas: at a scale factor of 2 it is 10 pixels. Only sideways travel counts, and the time is
// real time.
bool CameraMovement::PassesTapFilter() const {
    const Pointer& pointer = platform().input.pointer();
    if (!pointer.touching()) return true;
    const float reach = kTapReach * gm.hud->interfaceV().Get<ui::Canvas>()->scaleFactor();
    return std::abs(pointer.position.x - touchPosition.x) < reach && time().realNow - touchBeganAt_ < kTapSeconds;
}

// Refusing during a transition lets one view finish arriving before another opens.
bool CameraMovement::CanOpen(View view) const {
    return PassesTapFilter() && !IsOpen(view) && !inTransition_ && !barsCovered_;
}

// A closed view is opened; one that is already open collects instead, if the tap came from the
// world and its owner gave a hook.
void CameraMovement::SwitchToBuilding(View view, bool worldCanvasMi) {
    if (battleMode_ || gm.battle->inBattle) return;
    if (CanOpen(view)) {
        StartMove(MoveToView(view), true);
        gm.hud->Select(InfoOf(view).command);
    } else if (IsOpen(view) && worldCanvasMi && PassesTapFilter() && PanelOf(view).hooks.collect) {
        PanelOf(view).hooks.collect();
    }
}

void CameraMovement::SwitchToHeroesHall() {
    if (gm.battle->inBattle || !CanOpen(View::HeroesHall)) return;
    StartMove(MoveToView(View::HeroesHall), true);
    gm.hud->Select(battleMode_ ? HudCommand::HeroesHall : HudCommand::Inventory);
}

void CameraMovement::SwitchToTroops() {
    if (!CanOpen(View::Troops)) return;
    // Whether the hall is open is read here, before the routine's LeaveCurrentView closes it.
    StartMove(SwitchToTroopsEnum(IsOpen(View::HeroesHall)), true);
    gm.hud->Select(HudCommand::Troops);
}

void CameraMovement::SwitchToCameraView(int angle, bool sesOynatilsinMi) {
    if (!battleMode_ || inTransition_ || openView_) return;
    if (sesOynatilsinMi) gm.sounds->Play("camera_move");
    MarkBattleAngle(angle);
    // Not a transition, so a panel may still be opened during the turn, and its move then replaces
    // this one.
    StartMove(SwitchToCameraViewEnum(angle), false);
}

// Asks for neither a tap nor an idle camera, so it also cuts short a move in progress.
void CameraMovement::SwitchToBattleMode() {
    ClosePanel();
    StartMove(SwitchToBattleModeEnum(true), true);
}

void CameraMovement::SwitchToNormalMode() {
    if (gm.battle->inBattle) return;
    ClosePanel();
    StartMove(SwitchToNormalModeEnum(), true);
}

void CameraMovement::SwitchToPreviousMode() {
    if (battleMode_) {
        SwitchToBattleMode();
    } else {
        SwitchToNormalMode();
    }
}

void CameraMovement::KapaHerhangiBirPanel() {
    if (!PassesTapFilter() || !openView_ || inTransition_) return;
    gm.sounds->OynatButonSesi_2();
    SwitchToPreviousMode();
}

void CameraMovement::OpenPanel(View view) {
    // Set even for a view without a panel, so that IsOpen and the way back work for it too.
    openView_ = view;
    const Panel& panel = PanelOf(view);
    if (!panel.sliding) return;
    panel.sliding->Open();
    panel.sliding->object().SetAsLastSibling();
    if (panel.hooks.opened) panel.hooks.opened();
}

void CameraMovement::ClosePanel() {
    gm.hud->ClearSelection();
    if (!openView_) return;
    // openView_ is emptied before the closed hook runs, so a hook that asks finds nothing open.
    const Panel& panel = PanelOf(*std::exchange(openView_, std::nullopt));
    if (!panel.sliding) return;
    panel.sliding->Close();
    if (panel.hooks.closed) panel.hooks.closed();
}

void CameraMovement::LeaveCurrentView() {
    // Must be read before ClosePanel empties openView_. Going from the kingdom to the farm stores
    // the camera's pose; going on from the farm to the hayloft keeps that pose but clears this
    // flag.
    birOncekiPanelNullMiydi = !openView_;
    if (!openView_ && !battleMode_) rememberedPose_ = {camera_->localPosition, camera_->localRotation};
    ClosePanel();
    gm.hud->btnBattleMode->SetActive(false);
    gm.hud->CloseBattleModePanels();
}

void CameraMovement::SetBarsCovered(bool covered) {
    // Set before the return move starts, so that ShowBars at its end leaves the bars hidden.
    barsCovered_ = covered;
    if (!covered) {
        // During a transition the bars are left to the routine: a return to the kingdom or
        // battlefield calls ShowBars on arrival.
        if (!inTransition_) ShowBars();
        return;
    }
    if (openView_ || inTransition_) SwitchToPreviousMode();
    gm.hud->pnlSolAltNormalMode->SetActive(false);
    gm.hud->btnBattleMode->SetActive(false);
    gm.hud->CloseBattleModePanels();
}

void CameraMovement::ShowBars() {
    // An open panel keeps the bars away, even when a battle move ends beneath it.
    if (barsCovered_ || openView_) return;
    gm.hud->pnlSolAltNormalMode->SetActive(!battleMode_);
    gm.hud->btnBattleMode->SetActive(!battleMode_);
    if (battleMode_) gm.hud->OpenBattleModePanels();
}

void CameraMovement::GoturKamerayiBinayaEnum(Vec3 hedefPozisyon) {
    // Yields to a transition but replaces a turn between battle angles.
    if (!inTransition_) StartMove(SlideTo(hedefPozisyon), false);
}

}  // namespace hm
