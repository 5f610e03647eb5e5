/*
 * Lets the player change the game's pace, pause it or give up while a battle is running. Build
 * makes the buttons and two panels and ties them to named actions; every change of speed_ goes
 * through SetSpeed, which keeps the time scale, the tints and the lock in step. An open panel
 * holds the game through gm.pause until Close releases it, so hiding a panel in another way would
 * leave the game held. EndBattle stores the current speed for the next battle before it goes back
 * to normal.
 */
#include "battle/battle_speed.h"

#include "battle/battle_state.h"
#include "battle/outcome.h"
#include "presentation/floating_texts.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_pause.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

using kit::At, kit::Loc;

struct SpeedRow {
    float timeScale;
    const char* button;
    const char* action;
    const char* icon;
};

// Indexed by Speed, so the rows must keep the enum's order. The x2 and x3 in the button names are
// not the time scales, which are 1.5 and 2.
constexpr SpeedRow kSpeeds[] = {
    {1, "btnBattleSpeed_x1", "SetGameSpeed_x1", "speed_1"},
    {1.5f, "btnBattleSpeed_x2", "SetGameSpeed_x1_5", "speed_2"},
    {2, "btnBattleSpeed_x3", "SetGameSpeed_x2", "speed_3"},
};

constexpr int kFastestSpeedPrice = 500;
constexpr Color kChosenTint{0.7372f, 0.2f, 0.1843f, 1};
constexpr Color kOtherTint{0.868f, 0.813f, 0.545f, 1};

}  // namespace

void BattleSpeed::Build() {
    Object& controls = *gm.hud->pnlSavasEsnasindaEklenecekler;
    for (const Speed speed : {kNormal, kFast, kFastest}) {
        const SpeedRow& row = kSpeeds[speed];
        const auto place = At(kit::kTopRight, -214 + 44 * static_cast<float>(speed), -24, 42, 40);
        btnBattleSpeed[speed] = &kit::CardButton(controls, row.button, place, row.action);
        kit::Icon(*btnBattleSpeed[speed], "icon", At(0, 1, 28, 28), row.icon);
        actions().Register(row.action, [this, speed] { ChooseSpeed(speed); });
    }
    lock_ = &kit::Icon(*btnBattleSpeed[kFastest], "imgSpeedLock", At(kit::kBottomRight, -8, 8, 20, 20), "lock");
    kit::IconButton(controls, "btnPause", At(kit::kTopRight, -72, -24, 40, 40), "pause", "Pause");
    BuildPanels();

    actions().Register("SatinAlx3Hiz", this, &BattleSpeed::SatinAlx3Hiz);
    actions().Register("Pause", this, &BattleSpeed::Pause);
    actions().Register("LeaveBattle", this, &BattleSpeed::LeaveBattle);
    // BuildPanels must have run by now, because the pairs copy the panel pointers, which are null
    // before it.
    for (const auto& [action, panel] : {std::pair{"Unpause", pnlPause}, {"Vazgecx3HizUnlockPaneli", pnlx3HizUnlock}}) {
        actions().Register(action, [this, panel = panel] {
            // No click is heard for a panel that is already hidden, but Close runs either way.
            if (panel->shown()) gm.sounds->OynatButonSesi();
            Close(*panel);
        });
    }
}

void BattleSpeed::BuildPanels() {
    Object& canvas = gm.hud->interfaceV();
    pnlPause = &kit::Window(canvas, "pnlPause", At(0, -10, 320, 236), Loc("Paused"));
    kit::IconTextButton(*pnlPause, "btnUnpause", At(0, 44, 230, 54), "play", Loc("Resume"), "Unpause", kit::Tone::Green)
        .label->Sized(19);
    kit::IconTextButton(*pnlPause, "btnLeaveBattle", At(0, -16, 230, 46), "leave", Loc("LeaveBattle"), "LeaveBattle",
                        kit::Tone::Red);
    kit::Small(*pnlPause, "txtLeaveNote", At(0, -68, 260, 44), Loc("LeaveBattleNote")).Sized(13);

    pnlx3HizUnlock = &kit::Window(canvas, "pnlx3HizUnlock", At(0, -10, 400, 230), Loc("TopSpeed"));
    kit::Glow(*pnlx3HizUnlock, "glow", At(-126, 24, 120, 120));
    kit::Icon(*pnlx3HizUnlock, "icon", At(-126, 24, 72, 72), kSpeeds[kFastest].icon);
    kit::Body(*pnlx3HizUnlock, "message", At(52, 24, 236, 90), Loc("TopSpeedOffer")).Sized(17);
    kit::Button(*pnlx3HizUnlock, "btnVazgecx3Hiz", At(kit::kBottom, -80, 47, 140, 44), Loc("Cancel"),
                "Vazgecx3HizUnlockPaneli", kit::Tone::Red);
    auto& buy = kit::PriceButton(*pnlx3HizUnlock, "btnSatinAlx3Hiz", At(kit::kBottom, 80, 47, 140, 44), "gem",
                                 "txtx3HizPrice", std::to_string(kFastestSpeedPrice), "SatinAlx3Hiz");
    // The gems can change after the panel is built, so the button's readiness is worked out in a
    // callback and not once here.
    KeepRefreshed(buy,
                  [&buy, &gm = gm] { buy.SetReadiness(kit::AffordableIf(gm.wallet->CanPayGems(kFastestSpeedPrice))); });
}

void BattleSpeed::SetSpeed(Speed speed) {
    speed_ = speed;
    gm.pause->SetSpeed(kSpeeds[speed].timeScale);
    for (ui::Button* button : btnBattleSpeed)
        button->color = button == btnBattleSpeed[speed] ? kChosenTint : kOtherTint;
    // Depends on x3HizAcikMi, so a purchase must set that before it calls SetSpeed.
    lock_->SetActive(!x3HizAcikMi);
}

void BattleSpeed::ChooseSpeed(Speed speed) {
    if (!gm.battle->running()) return;
    gm.sounds->OynatButonSesi();
    // Without the purchase the speed stays as it is, and the offer holds the game until Close.
    if (speed == kFastest && !x3HizAcikMi) {
        pnlx3HizUnlock->ShowInFront();
        gm.pause->Hold(*pnlx3HizUnlock);
        return;
    }
    SetSpeed(speed);
    if (speed == kFast) gm.tutorial->EndSpeedLesson();
}

void BattleSpeed::SatinAlx3Hiz() {
    // The order matters: a hidden panel ends the test before TryPayGems can take the price.
    if (!pnlx3HizUnlock->shown() || !gm.wallet->TryPayGems(kFastestSpeedPrice)) return;
    x3HizAcikMi = true;
    Close(*pnlx3HizUnlock);
    SetSpeed(kFastest);
}

void BattleSpeed::Pause() {
    if (!gm.battle->running()) return;
    gm.sounds->OynatButonSesi();
    pnlPause->ShowInFront();
    gm.pause->Hold(*pnlPause, GamePause::Music::Muted);
}

void BattleSpeed::LeaveBattle() {
    if (!gm.battle->running()) return;
    gm.tutorial->EgitimAktifMi() ? gm.texts->Show(Notice::CannotLeaveBattle) : gm.outcome->GiveUp();
}

void BattleSpeed::Close(ui::Widget& panel) {
    panel.SetActive(false);
    gm.pause->Release(panel);
}

void BattleSpeed::EndBattle() {
    // Must come before SetSpeed, which overwrites speed_. A battle that ends at kFast leaves kFast
    // here and kNormal in speed_; a second call would then remember kNormal.
    enSonSavasHizi = speed_;
    SetSpeed(kNormal);
    Close(*pnlPause);
    Close(*pnlx3HizUnlock);
}

}  // namespace hm
