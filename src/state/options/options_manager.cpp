/*
 * Runs the options window and its two confirmations. The widgets reach the handlers by the action
 * names registered in Build. The sound settings live in saved fields, and a handler that changes
 * one ends with ShowSettings, which copies them all to the widgets. A confirmation takes the place
 * of the window while the pause stays held in the window's name, until KapaOptionsPanel hides
 * everything and releases it.
 */
#include "state/options/options_manager.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "state/account/accounts.h"
#include "state/game_pause.h"
#include "state/game_sounds.h"

namespace hm {

void OptionsManager::Build() {
    panel = BuildOptionsPanel(gm.hud->interfaceV());

    actions().Register("AcOptionsPanel", this, &OptionsManager::AcOptionsPanel);
    actions().Register("KapaOptionsPanel", this, &OptionsManager::KapaOptionsPanel);
    actions().Register("ChangeMusicVolume", this, &OptionsManager::ChangeMusicVolume);
    actions().Register("ChangeSoundsEffectVolume", this, &OptionsManager::ChangeSoundsEffectVolume);
    actions().Register("ToggleMusicOnOff", this, &OptionsManager::ToggleMusicOnOff);
    actions().Register("ToggleSoundEffectsOnOff", this, &OptionsManager::ToggleSoundEffectsOnOff);
    actions().Register("GosterUyariOyundanCik", [this] { Ask(*panel.pnlOyundanCikEminMisin); });
    actions().Register("KapatUyariOyundanCik", [this] { Cancel(*panel.pnlOyundanCikEminMisin); });
    actions().Register("CikOyundan", this, &OptionsManager::CikOyundan);
    actions().Register("GosterUyariHesaptanCik", this, &OptionsManager::GosterUyariHesaptanCik);
    actions().Register("KapatUyariHesaptanCik", this, &OptionsManager::KapatUyariHesaptanCik);
}

void OptionsManager::ShowSettings() {
    panel.sliderMusicVolume->SetValue(musicVolume);
    panel.sliderSoundsEffectVolume->SetValue(soundsEffectVolume);
    panel.toggleMusicVolume->isOn = musicAcikMi != 0;
    panel.toggleSoundsEffectVolume->isOn = soundEffectsAcikMi != 0;
}

void OptionsManager::AcOptionsPanel() {
    gm.sounds->OynatButonSesi();
    panel.pnlOptions->ShowInFront();
    gm.pause->Hold(*panel.pnlOptions, GamePause::Music::Muted);
}

void OptionsManager::KapaOptionsPanel() {
    // Silent unless the window itself is showing, as when a confirmation has taken its place or
    // everything is closed already.
    if (panel.pnlOptions->shown()) gm.sounds->OynatButonSesi_2();
    panel.pnlOptions->SetActive(false);
    panel.pnlOyundanCikEminMisin->SetActive(false);
    panel.pnlHesaptanCikEminMisin->SetActive(false);
    // Must name the same panel as the Hold in AcOptionsPanel.
    gm.pause->Release(*panel.pnlOptions);
}

void OptionsManager::ChangeMusicVolume(float volume) {
    musicVolume = volume;
    // Moving the slider also switches the music on, and ShowSettings then moves the switch to
    // match.
    musicAcikMi = 1;
    gm.sounds->ApplyMusicVolume(0.5f);
    ShowSettings();
}

void OptionsManager::ChangeSoundsEffectVolume(float volume) {
    soundsEffectVolume = volume;
    soundEffectsAcikMi = 1;
    ShowSettings();
}

void OptionsManager::ToggleMusicOnOff(bool on) {
    // The volume is left alone, so switching the music on again brings back the old level.
    musicAcikMi = on ? 1 : 0;
    gm.sounds->ApplyMusicVolume();
    ShowSettings();
}

void OptionsManager::ToggleSoundEffectsOnOff(bool on) {
    soundEffectsAcikMi = on ? 1 : 0;
    gm.sounds->OynatButonSesi();
    ShowSettings();
}

void OptionsManager::Ask(kit::DialogWidget& question) {
    // Opening the window first takes the pause, even when the question comes from outside the
    // options. Hiding it on the next line does not release that pause.
    AcOptionsPanel();
    panel.pnlOptions->SetActive(false);
    question.ShowInFront();
}

bool OptionsManager::Cancel(kit::DialogWidget& question) {
    // Without this check, cancelling a question that is not showing would open the options window.
    if (!question.shown()) return false;
    question.SetActive(false);
    AcOptionsPanel();
    return true;
}

void OptionsManager::GosterUyariHesaptanCik() {
    gm.accounts->panel.pnlAccountManagement->SetActive(false);
    Ask(*panel.pnlHesaptanCikEminMisin);
}

void OptionsManager::KapatUyariHesaptanCik() {
    // Without the services the account panel could do nothing.
    const bool servicesStarted = saves.Get(keys::isFirebaseSDKLoadedCorrectly) != 0;
    // Cancel has to stand first: with the operands swapped, the question would stay open whenever
    // the services had not started. The account panel then comes up in front of the options that
    // Cancel has reopened.
    if (Cancel(*panel.pnlHesaptanCikEminMisin) && servicesStarted) {
        gm.accounts->panel.pnlAccountManagement->ShowInFront();
    }
}

void OptionsManager::CikOyundan() {
    Log::Info("Oyundan çıkılıyor.");
    scene().engine().Quit();
}

}  // namespace hm
