/*
 * Runs the tutorial as one step index into egitimButonlari, where -1 means that it is not running.
 * Update looks for the step's control on the screen and has the guide lift it, while callers
 * report what the player did through the public methods, which move the index through GoToStep.
 * The battle steps also hold and release the pause, with short routines in between. The guide
 * exists from KontrolEtEgitimBaslasinMi to Finish, so the entry points check the index or the
 * pointer first.
 */
#include "presentation/tutorial/tutorial_system_manager.h"

#include <fmt/core.h>

#include "battle/battle_state.h"
#include "battle/units/friendly_swordsman_manager.h"
#include "platform/ui/inspection.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/tutorial/tutorial_guide.h"
#include "presentation/tutorial/tutorial_steps.h"
#include "state/game_pause.h"

namespace hm {
namespace {

using namespace tutorial_step;

// A player at level 5 still gets the tutorial; one at level 6 does not.
constexpr int kLastTaughtLevel = 5;
/// A step whose control has not turned up after this many seconds is skipped, so that nothing can lock the game.
constexpr float kPatience = 2;
/// The first defender must outlast the lesson.
constexpr float kLessonHitPoints = 10000;

}  // namespace

ui::Widget* TutorialSystemManager::focus() const {
    return guide_ && guide_->running() ? guide_->focus() : nullptr;
}

void TutorialSystemManager::KontrolEtEgitimBaslasinMi() {
    if (EgitimAktifMi() || saves.Get(keys::EgitimTamamlandiMi) != 0 || saves.Get(keys::level) > kLastTaughtLevel)
        return;
    guide_ = &kit::Group(gm.hud->interfaceV(), "tutorial").object().Add<TutorialGuide>();
    // Opening the shop counts as a step, so it must not be within reach during the battle.
    gm.hud->Command(HudCommand::ShopInBattle).button->SetActive(false);
    GoToStep(0);
}

void TutorialSystemManager::GecBirSonrakiEgitime() {
    if (!EgitimAktifMi()) return;
    int next = egitimIndeksi + 1;
    // With the hero's level already above 0, step 13 becomes 20, which leaves out the whole hall.
    // With a first inventory entry below 0, step 17 becomes 19, which leaves out picking and
    // equipping.
    if (next == kHeroesHall && saves.Get(keys::MeleeHeroLevel[0]) > 0) next = kTroops;
    if (next == kPickItem && saves.Get(keys::Inventory[0]) < 0) next = kCloseHall;
    if (next == std::ssize(egitimButonlari)) return Finish();
    GoToStep(next);
}

// Also the way back from StandBack, as it shows the guide again. Dropping the old control makes
// the next Update search for the new one, and stopping the routine keeps a pending lesson from
// replacing this step later.
void TutorialSystemManager::GoToStep(int next) {
    StopRoutine(lesson_);
    egitimIndeksi = next;
    waited_ = 0;
    guide_->CleanupTutorialMode();
    guide_->object().SetActive(true);
    // The hold belongs to the guide's object, so a skip or a repeat that leads to another step
    // gives it up here.
    if (next == kSendTroop || next == kSpeedUp) {
        gm.pause->Hold(guide_->object());
    } else {
        gm.pause->Release(guide_->object());
    }
}

void TutorialSystemManager::Finish() {
    saves.Set(keys::EgitimTamamlandiMi, 1);
    egitimIndeksi = -1;
    guide_->CleanupTutorialMode();
    // The member is cleared before the object goes, so focus() gives null from then on.
    std::exchange(guide_, nullptr)->object().Destroy();
    gm.hud->Command(HudCommand::ShopInBattle).button->SetActive(true);
}

ui::Widget* TutorialSystemManager::FindControl() const {
    const std::string_view wanted = egitimButonlari[egitimIndeksi];
    ui::Widget* frontmost = nullptr;
    for (ui::Control* control : ui::ShownControls(scene())) {
        // A control that is shown but not interactable counts as missing, so its step runs out of
        // patience. The last match wins, which relies on the list running from back to front.
        if (control->interactable && (control->object().name == wanted || control->action.name == wanted)) {
            frontmost = control;
        }
    }
    return frontmost;
}

void TutorialSystemManager::Update() {
    if (!EgitimAktifMi() || !guide_->running()) return;
    // What has been tapped is under way, and will call for the next step when it is done.
    if (gm.cameraMovement->panellerArasiGecisYapiliyorMu() || IsRoutineRunning(lesson_)) {
        return guide_->CleanupTutorialMode();
    }
    if (focus() && focus()->shown()) return;

    if (ui::Widget* control = FindControl()) {
        ui::BringIntoView(*control);
        return guide_->SetupTutorialMode(*control, fmt::format("Tutorial_{}", egitimIndeksi));
    }
    guide_->CleanupTutorialMode();
    // GoToStep alone resets this, so gaps within a step add up: 1.5 s and later 0.6 s make 2.1 and
    // skip it. The return step waits without limit.
    waited_ += time().realDelta;
    if (waited_ > kPatience && egitimIndeksi != kReturn) GecBirSonrakiEgitime();
}

void TutorialSystemManager::StandBack() {
    guide_->object().SetActive(false);
    guide_->KaldirTweenEfektini();
    guide_->KapaSuankiEgitimAciklamasini();
    gm.pause->Release(guide_->object());
}

Routine TutorialSystemManager::PauseForLesson(float delay, int lesson) {
    co_await Wait(delay);
    GoToStep(lesson);
}

void TutorialSystemManager::DurdurOyunuTroopSpawnOgretmekIcin() {
    if (egitimIndeksi == kStartDay) RestartRoutine(lesson_, PauseForLesson(0.4f, kSendTroop));
}

void TutorialSystemManager::AktiflestirSavasHiziEgitimiEnum() {
    // A second troop sent during the one-second wait must not start that wait again.
    if (egitimIndeksi != kSendTroop || IsRoutineRunning(lesson_)) return;
    const auto& troops = gm.battle->FriendlyCharacterList;
    if (!troops.empty()) troops.front()->SetMaxHealth(kLessonHitPoints);
    gm.pause->SetSpeed(1);
    StandBack();
    RestartRoutine(lesson_, PauseForLesson(1, kSpeedUp));
}

void TutorialSystemManager::EndSpeedLesson() {
    // The index stays at 7 while the guide is hidden, and Update returns early, so the step cannot
    // time out during the battle.
    if (egitimIndeksi == kSpeedUp) StandBack();
}

void TutorialSystemManager::RepeatBattleLesson() {
    if (egitimIndeksi >= kStartDay && egitimIndeksi <= kReturn) GoToStep(kStartDay);
}

}  // namespace hm
