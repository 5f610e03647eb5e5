/*
 * Connects the talent window to the player's taps and to TalentManager. Build registers one action
 * to choose and one to upgrade for each talent; the handlers set chosen_ or message_ and then
 * redraw from these and the saved levels. DuzenleTalentPanel redraws the whole tree and ends with
 * the card, while RefreshCard redraws the card alone. A refused purchase runs a routine that puts
 * a message in the card for a second.
 */
#include "talents/talent_screen.h"

#include <fmt/core.h>

#include "presentation/camera/camera_movement.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "talents/talent_manager.h"

namespace hm {
namespace {

constexpr Color kOpenLink = Rgb(0xE08A00);
constexpr Color kLockedLink = Rgb(0x7A6243);

Action UpgradeAction(const Talent& talent) {
    return fmt::format("Upgrade{}", talent.upgradeStem);
}

// The key row identifies the talent, so its position in the table does not matter here.
bool IsTaughtByTheTutorial(const Talent& talent) {
    return talent.level.row == keys::meleeUnitHPLevel.row;
}

}  // namespace

void TalentScreen::Build() {
    panel_ = BuildTalentPanel(gm.hud->interfaceV());
    // The title is a function and not a fixed string, so the points are read whenever it is
    // called.
    panel_.pnlTalent->title->SetText([this] {
        return fmt::format("{} ({} {})", Localized("Talents_1"), saves.Get(keys::talentPoint), Localized("Points"));
    });

    actions().Register("AcTalentEkrani", this, &TalentScreen::AcTalentEkrani);
    actions().Register("KapaTalentEkrani", this, &TalentScreen::KapaTalentEkrani);
    auto node = panel_.nodes.begin();
    for (const Talent& talent : AllTalents()) {
        // Nodes and talents advance together, one node for each talent. The captured address stays
        // good because the talents lie in a constant table.
        actions().Register(node++->button->action.name, [this, &talent] { Choose(talent); });
        actions().Register(UpgradeAction(talent).name, [this, &talent] { Upgrade(talent); });
    }
}

void TalentScreen::AcTalentEkrani() {
    // A second call while the window is open must not play the sound or move the tutorial on
    // again.
    if (panel_.pnlTalent->shown()) return;
    gm.sounds->OynatButonSesi();
    gm.cameraMovement->SetBarsCovered(true);
    panel_.pnlTalent->ShowInFront();
    gm.tutorial->GecBirSonrakiEgitime();
}

void TalentScreen::KapaTalentEkrani() {
    if (!panel_.pnlTalent->shown()) return;
    gm.sounds->OynatButonSesi_2();
    // Forgotten before the redraw, so that no node stays selected and the next opening starts with
    // the hint.
    chosen_ = nullptr;
    DuzenleTalentPanel();
    panel_.pnlTalent->SetActive(false);
    gm.cameraMovement->SetBarsCovered(false);
    gm.tutorial->GecBirSonrakiEgitime();
}

void TalentScreen::Choose(const Talent& talent) {
    gm.sounds->OynatButonSesi();
    chosen_ = &talent;
    // A new choice replaces a message at once. If its routine is still waiting, it will only clear
    // message_ again and redraw the card.
    message_ = nullptr;
    DuzenleTalentPanel();
    if (IsTaughtByTheTutorial(talent)) gm.tutorial->GecBirSonrakiEgitime();
}

void TalentScreen::Upgrade(const Talent& talent) {
    using enum TalentManager::Purchase;
    switch (gm.talents->Upgrade(talent)) {
        case Bought:
            // A level bought can open the talents that need this one, so the whole tree is redrawn
            // and not just the card.
            DuzenleTalentPanel();
            break;
        case AtCap:
            gm.sounds->OynatButonSesi();
            break;
        case PrerequisiteMissing:
            Refuse(*panel_.txtBirOncekiTalentTamamlanmamis);
            break;
        case NoPoint:
            Refuse(*panel_.txtNotEnoughTalentPoint);
            break;
    }
    if (IsTaughtByTheTutorial(talent)) gm.tutorial->GecBirSonrakiEgitime();
}

void TalentScreen::Refuse(ui::Label& message) {
    // Repeated taps during the second that a message stays do not prolong it or repeat the sound.
    // The other message does replace it.
    if (message_ == &message) return;
    gm.sounds->OynatButonSesi();
    RestartRoutine(messageRoutine_, ShowMessage(message));
}

Routine TalentScreen::ShowMessage(ui::Label& message) {
    message_ = &message;
    RefreshCard();
    co_await Wait(1);
    message_ = nullptr;
    RefreshCard();
}

void TalentScreen::DuzenleTalentPanel() {
    auto node = panel_.nodes.begin();
    for (const Talent& talent : AllTalents()) {
        // Open means that the whole chain up to the root is capped. A closed node is greyed under
        // its curtain, and its progress is hidden.
        const bool open = gm.talents->IsOpen(talent);
        node->button->SetSelected(&talent == chosen_);
        node->button->icon->greyed = !open;
        node->curtain->SetActive(!open);
        node->link->tint = open ? kOpenLink : kLockedLink;
        node->progress->SetActive(open);
        node->progress->SetText(fmt::format("{}/{}", gm.talents->LevelOf(talent), talent.cap()));
        node->progress->Colored(gm.talents->IsCapped(talent) ? kit::kGold : kit::kCream);
        ++node;
    }
    RefreshCard();
}

// Chooses what the card shows: a message goes before everything, then the chosen talent, then the
// hint. With message_ null, neither label matches and both are hidden.
void TalentScreen::RefreshCard() {
    for (ui::Label* message : {panel_.txtNotEnoughTalentPoint, panel_.txtBirOncekiTalentTamamlanmamis}) {
        message->SetActive(message == message_);
    }
    panel_.hint->SetActive(!message_ && !chosen_);
    panel_.suankiTalentAciklama->SetActive(!message_ && chosen_);
    // The old texts can stay, since the group that holds them has just been hidden.
    if (!chosen_) return;

    const Talent& talent = *chosen_;
    const int level = gm.talents->LevelOf(talent);
    const bool capped = gm.talents->IsCapped(talent);
    panel_.imgTalent->sprite = "talent_" + talent.name();
    panel_.txtTalentName->SetText(kit::Loc(fmt::format("Talent{}", talent.effect)));
    panel_.txtTalentSubject->SetText(kit::Loc(fmt::format("TalentOf{}", talent.subject)));
    // The level is captured by value, so the text changes only when the card is refreshed. The
    // reference leads to the table entry and stays good after chosen_ changes.
    panel_.txtTalentAciklama->SetText([this, &talent, level] {
        const std::string description = Localized(fmt::format("Talent{}Info", talent.effect));
        // Argument 0 is the gain per level and argument 1 the gain so far: level 3 at 5 percent
        // ends in (15%). A translated description must write {0} and not {}, because fmt does not
        // allow automatic and numbered arguments in one string.
        return fmt::format(fmt::runtime(description + " ({1}%)"), talent.percentPerLevel,
                           level * talent.percentPerLevel);
    });
    panel_.sliderTalentLevel->Set(static_cast<float>(level), static_cast<float>(talent.cap()));
    // The card has one button for all talents, so its action is switched to the chosen one.
    panel_.btnUpgradeTalent->action = UpgradeAction(talent);
    panel_.btnUpgradeTalent->label->SetText(kit::Loc(capped ? "MAX" : "Upgrade"));
    panel_.btnUpgradeTalent->SetTone(capped ? kit::Tone::Gold : kit::Tone::Green);
    // Assess gives the answer that Upgrade would give, without spending a point.
    panel_.btnUpgradeTalent->SetReadiness(kit::ReadyIf(gm.talents->Assess(talent) == TalentManager::Purchase::Bought));
}

}  // namespace hm
