/*
 * Runs the camera's moves over many frames and settles the state they leave behind. StartMove puts
 * one routine in place of the last, and most of them travel through Glide. The transition flag
 * stays up until arrival, when panels, bars and the tutorial follow. SlideTo is the exception,
 * easing towards a spot without touching the turn or the lens.
 */
#include <algorithm>

#include "platform/scene/camera.h"
#include "platform/ui/widget.h"
#include "presentation/camera/view_table.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"

// The camera's timed routines.
namespace hm {
namespace {

constexpr float kArrivalDistance = 0.1f;
/// Every move takes this many seconds, divided by `kameraGecisHizi`.
constexpr float kMoveSpan = 20;
constexpr float kCastleSlowness = 1.5f;

}  // namespace

void CameraMovement::StartMove(Routine move, bool isTransition) {
    // Cleared here because a replaced routine does not reach its own last lines.
    kameraGecisiVarMi = false;
    inTransition_ = isTransition;
    RestartRoutine(move_, std::move(move));
}

CameraPose CameraMovement::BattleAngle(int angle) const {
    // The first angle is the battle view itself, so that the return from a battle frames the field as its start did.
    if (angle == 1) return BattleModePose();
    // The other angles depend on the saved wall level, so they are worked out at each request.
    return BattleAnglePose(angle, saves.Get(keys::wallSeviyeIndeksi), battleFieldOfView_);
}

Routine CameraMovement::Glide(CameraPose target, float slowness) {
    Object& camera = *camera_;
    Camera& lens = *camera.Get<Camera>();
    const float startFieldOfView = lens.fieldOfView;
    const float distance = glm::distance(camera.localPosition, target.position);
    // Speed grows with distance, so the time stays the same: a kameraGecisHizi of 10 takes about 2
    // seconds near or far, and 3 for the castle.
    const float speed = kameraGecisHizi * distance / (kMoveSpan * slowness);
    // The turn keeps pace with the travel however short that is, so that no view is reached at a slant.
    const float turnRate = kameraDonmeHizi * std::max(1.f, distance / kMoveSpan / 2) / slowness;
    while (glm::distance(camera.localPosition, target.position) > kArrivalDistance) {
        const float remaining = glm::distance(camera.localPosition, target.position);
        const float step = time().delta * speed;
        camera.localPosition = MoveTowards(camera.localPosition, target.position, step);
        // The share step / remaining makes the turn end with the travel: with 10 units left and a
        // step of 2, it covers a fifth of the remaining turn.
        camera.localRotation =
            Slerp(camera.localRotation, target.rotation, std::max(time().delta * turnRate / 2, step / remaining));
        // The loop is entered only beyond kArrivalDistance, so distance is not 0 here. With 4 of
        // 10 units left this is 0.6, and a lens going from 60 to 70 stands at 66.
        const float travelled = 1 - glm::distance(camera.localPosition, target.position) / distance;
        lens.fieldOfView = Lerp(startFieldOfView, target.fieldOfView, travelled);
        co_await NextFrame();
    }
    // The loop may stop just short of the target, so the lens is set exactly.
    lens.fieldOfView = target.fieldOfView;
}

Routine CameraMovement::MoveToView(View view) {
    LeaveCurrentView();
    co_await Glide(viewPoses_[static_cast<int>(view)], view == View::Castle ? kCastleSlowness : 1);
    // Makes closing the castle lead back to the remembered pose, even when another panel was open
    // before it.
    if (view == View::Castle) birOncekiPanelNullMiydi = true;
    inTransition_ = false;
    gm.sounds->Play(InfoOf(view).arrivalSound);
    OpenPanel(view);
    if (InfoOf(view).advancesTutorial) gm.tutorial->GecBirSonrakiEgitime();
}

Routine CameraMovement::SwitchToBattleModeEnum(bool advancesTutorial) {
    gm.hud->btnBattleMode->SetActive(false);
    gm.hud->pnlSolAltNormalMode->SetActive(false);
    battleMode_ = true;
    MarkBattleAngle(1);
    co_await Glide(BattleModePose());
    inTransition_ = false;
    ShowBars();
    if (advancesTutorial) gm.tutorial->GecBirSonrakiEgitime();
}

Routine CameraMovement::SwitchToNormalModeEnum() {
    // Chosen before battleMode_ is cleared below: coming from the battlefield leads to the
    // standard kingdom pose, not the remembered one.
    const CameraPose target = birOncekiPanelNullMiydi && !battleMode_ ? rememberedPose_ : normalModePose_;
    gm.hud->CloseBattleModePanels();
    battleMode_ = false;
    co_await Glide(target);
    rememberedPose_ = target;
    inTransition_ = false;
    birOncekiPanelNullMiydi = true;
    ShowBars();
    gm.tutorial->GecBirSonrakiEgitime();
}

Routine CameraMovement::SwitchToTroopsEnum(bool fromHall) {
    LeaveCurrentView();
    OpenPanel(View::Troops);
    if (fromHall) {
        // Passes false because the tutorial is advanced below; otherwise it would move on twice.
        co_await SwitchToBattleModeEnum(false);
    } else {
        // The camera stays put, but inTransition_ holds off other views for this half second.
        co_await Wait(0.5);
    }
    inTransition_ = false;
    gm.tutorial->GecBirSonrakiEgitime();
}

Routine CameraMovement::SwitchToCameraViewEnum(int angle) {
    kameraGecisiVarMi = true;
    co_await Glide(BattleAngle(angle));
    kameraGecisiVarMi = false;
}

Routine CameraMovement::SlideTo(Vec3 target) {
    while (glm::distance(camera_->localPosition, target) > 1) {
        // Covers a share of what is left, so the slide slows down: a frame of 0.02 seconds takes a
        // tenth, from 10 units to 9.
        camera_->localPosition = Lerp(camera_->localPosition, target, time().delta * 5);
        co_await NextFrame();
    }
}

}  // namespace hm
