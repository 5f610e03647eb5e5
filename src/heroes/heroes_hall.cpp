/*
 * Runs the hall's page and the model on its pedestal, both following shownIndex_. Build creates
 * the panel, binds its texts and registers the actions; the camera's panel callbacks then set the
 * hall up on opening and clear it on closing. OpenHeroPanel changes the index, refills the page
 * through FillPage and, with the hall open, replaces the model through PlaceShowcase. Celebrate
 * does the same for a purchase without changing the index. The model is destroyed and created anew
 * each time, never altered to show another hero.
 */
#include "heroes/heroes_hall.h"

#include <fmt/core.h>

#include "battle/units/hero_specials.h"
#include "heroes/equipment.h"
#include "heroes/hero_purchases.h"
#include "heroes/heroes.h"
#include "heroes/inventory.h"
#include "heroes/item_details.h"
#include "heroes/item_widgets.h"
#include "platform/animation/animator.h"
#include "platform/content/asset_files.h"
#include "platform/particles/particle_system.h"
#include "platform/platform.h"
#include "presentation/camera/camera_movement.h"
#include "presentation/camera/swipe_input.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "presentation/world.h"
#include "state/game_sounds.h"
#include "troops/troop_stats.h"

namespace hm {
namespace {

// The order of the texts must match the panel's stat rows, since both are reached by the same
// index: 0 is health and 4 is critical damage. A multiplier of 1.5 reads "1.50".
std::string StatText(const HeroStats& stats, int stat) {
    const std::string texts[kStatCount] = {
        GeneralForm(stats.health), GeneralForm(stats.damage), fmt::format("{:.2f}", stats.attackSpeed),
        GeneralForm(stats.critChance) + "%", fmt::format("{:.2f}", stats.critDamage)};
    return texts[stat];
}

}  // namespace

void HeroesHall::Build() {
    panel_ = BuildHallPanel(gm.hud->interfaceV());
    // Uses the widgets that BuildHallPanel has just returned, so it cannot come earlier.
    BindTexts();
    gm.cameraMovement->SetPanel(
        View::HeroesHall, *panel_.pnlHeroesHall,
        {.opened = [this] { OlusturHeroPanelAcilisinda(); }, .closed = [this] { YokEtHeroPanelKapanisinda(); }});

    const auto turnTo = [this](int hero) {
        gm.sounds->OynatButonSesi_2();
        OpenHeroPanel(hero);
    };
    actions().Register("OpenHeroPanel", turnTo);
    // Wraps around: after hero 11 comes 12 % 12 = 0.
    actions().Register("OpenNextHeroPanel", [this, turnTo] { turnTo((shownIndex_ + 1) % kHeroCount); });
    // Adding kHeroCount first keeps the remainder from going negative: before hero 0 comes 11 % 12
    // = 11.
    actions().Register("OpenPreviousHeroPanel",
                       [this, turnTo] { turnTo((shownIndex_ + kHeroCount - 1) % kHeroCount); });
    actions().Register("AcHeroSpecialPanel", this, &HeroesHall::AcHeroSpecialPanel);
    actions().Register("KapaHeroSpecialPanel", [this] {
        gm.sounds->OynatButonSesi();
        panel_.pnlHeroSpecial->SetActive(false);
    });
}

// Runs once. The functions read shownIndex_ when they are called, not when they are bound, so
// turning to another hero needs no new binding.
void HeroesHall::BindTexts() {
    const auto level = [this] { return gm.heroes->LevelOf(shownIndex_); };
    panel_.txtHeroLevel->SetText([this, level] { return fmt::format("{} {}", Localized("Level"), level()); });
    panel_.btnUpgradeHero->label->SetText([level] { return std::to_string(HeroUpgradeCost(level())); });
    KeepRefreshed(*panel_.pnlHeroesHall, [this] {
        panel_.btnUnlockHero->SetReadiness(HeroPurchaseReadiness(gm, shownIndex_, HeroPurchase::Unlock));
        panel_.btnUpgradeHero->SetReadiness(HeroPurchaseReadiness(gm, shownIndex_, HeroPurchase::Upgrade));
    });
    for (int stat = 0; stat < kStatCount; ++stat) {
        panel_.stats[stat].value->SetText([this, stat] { return StatText(gm.heroes->StatsOf(shownIndex_), stat); });
    }
}

// Serves both the card on the page and the one in the pop-up panel. The hero is copied into the
// strength's function, which thus keeps to the hero the card was filled for.
void HeroesHall::FillSpecialCard(const SpecialCard& card, int hero) {
    card.icon->sprite = kHeroes[hero].specialIcon;
    card.title->SetText(kit::Loc(fmt::format("HeroSpecialBaslik_{}", hero)));
    card.description->SetText(kit::Loc(fmt::format("HeroSpecialAciklama_{}", hero)));
    card.strength->SetText([this, hero] { return SpecialStrength(hero); });
}

std::string HeroesHall::SpecialStrength(int hero) const {
    // A locked hero has level 0 but shows the strength it would have at level 1, in line with
    // HeroStatsOf.
    const int level = std::max(gm.heroes->LevelOf(hero), 1);
    if (kHeroes[hero].special == SpecialKind::Attack) {
        return fmt::format("{} {}%", Localized("HeroSpecialChance"), SpecialChance(level));
    }
    if (kHeroes[hero].special == SpecialKind::TroopBonus) {
        return fmt::format("{} +{}%", Localized("HeroDamage"), HeroBonusPercent(level));
    }
    return Localized("HeroSpecialSkill");
}

// Sets everything that depends on the hero or on ownership, in both directions, because the same
// widgets are reused for every hero. It reads shownIndex_, which must be set beforehand.
void HeroesHall::FillPage() {
    const int hero = shownIndex_;
    const HeroInfo& info = kHeroes[hero];
    const bool owned = gm.heroes->Owns(hero);
    panel_.txtHeroName->SetText(kit::Loc(HeroNameKey(hero)));
    panel_.txtHeroClass->SetText(kit::Loc(ClassNameKey(info.heroClass)));
    panel_.classIcon->sprite = ClassIcon(info.heroClass);
    panel_.lockOverlay->SetActive(!owned);
    ArrangeStatRows(panel_, IsMeleeHero(hero));

    panel_.btnUnlockHero->SetActive(!owned);
    // The buttons are shared by all heroes, so each turn of the page must point them at the new
    // hero's confirmation.
    panel_.btnUnlockHero->action = HeroPurchases::AskingAction(hero, HeroPurchase::Unlock);
    panel_.btnUnlockHero->label->SetNumber(info.unlockCost);
    panel_.btnUpgradeHero->SetActive(owned);
    panel_.btnUpgradeHero->action = HeroPurchases::AskingAction(hero, HeroPurchase::Upgrade);

    FillSpecialCard(panel_.special, hero);
    panel_.btnHeroSpecial->icon->sprite = info.specialIcon;
    panel_.btnHeroSpecial->action = {"AcHeroSpecialPanel", hero};

    // All portraits are gone through, not just the shown one: the former selection has to be
    // cleared, and a purchase may have changed a level.
    for (int other = 0; other < kHeroCount; ++other) {
        const HeroPortrait& portrait = panel_.picker[other];
        const int level = gm.heroes->LevelOf(other);
        portrait.tile->SetSelected(other == hero);
        portrait.tile->icon->greyed = level == 0;
        portrait.lock->SetActive(level == 0);
        portrait.level->SetText(level == 0 ? "" : std::to_string(level));
    }
    gm.equipment->YukleEquipmentlar();
}

// An index outside the roster is ignored and leaves the page as it was. With the hall closed only
// the page changes, and no model is placed.
void HeroesHall::OpenHeroPanel(int hero) {
    if (!IsHero(hero)) return;
    shownIndex_ = hero;
    panel_.pnlHeroSpecial->SetActive(false);
    FillPage();
    if (gm.cameraMovement->IsOpen(View::HeroesHall)) PlaceShowcase();
}

void HeroesHall::Celebrate(int hero) {
    FillPage();
    // The page is refreshed in any case, but the effects are only for the hero that stands on the
    // pedestal.
    if (!showcase_ || hero != shownIndex_) return;
    // A new model is needed after an unlock, since the old one was made dark and without its
    // animation.
    PlaceShowcase();
    showcase_->Get<ModelView>()->Flash();
    SpawnEffect(scene(), "hero_promotion", showcase_->position());
}

void HeroesHall::OlusturHeroPanelAcilisinda() {
    gm.hud->pnlSolAltNormalMode->SetActive(false);
    gm.inventory->OpenTab(0);
    OpenHeroPanel(0);
}

void HeroesHall::YokEtHeroPanelKapanisinda() {
    RemoveShowcase();
    gm.itemDetails->CloseItemDetails();
    // The HUD part hidden on opening comes back only outside battle mode.
    gm.hud->pnlSolAltNormalMode->SetActive(!gm.cameraMovement->isBattleModeActive());
}

void HeroesHall::AcHeroSpecialPanel(int heroIndex) {
    if (!IsHero(heroIndex)) return;
    gm.sounds->OynatButonSesi();
    FillSpecialCard(panel_.specialInPanel, heroIndex);
    panel_.pnlHeroSpecial->ShowInFront();
}

void HeroesHall::RemoveShowcase() {
    // The routine is stopped first, because it writes to the model on each frame and must not
    // outlive it.
    StopRoutine(growing_);
    if (showcase_) showcase_->Destroy();
}

void HeroesHall::PlaceShowcase() {
    RemoveShowcase();
    const Place& pedestal = platform().assets.Get<WorldLayout>().At("hero_showcase");
    showcase_ = scene().Create("gosterilenHero", pedestal.position, pedestal.rotation());
    const bool owned = gm.heroes->Owns(shownIndex_);
    showcase_->Add<ModelView>(HeroId(shownIndex_)).darkness = owned ? 0 : 1;
    auto& animator = showcase_->Add<Animator>();
    if (owned) animator.SetTrigger("Showcase");
    // The swipe input holds its own reference to the model, so it has to be given each new one.
    gm.cameraMovement->camera().Get<SwipeInput>()->gosterilenHero = showcase_;
    growing_ = StartRoutine(GrowShowcase());
}

// Grows the model from 0.7 of its size to full size, quickly at first and then slower. Halfway, at
// 0.1 seconds, left is 0.5 and the scale is 1 - 0.3 * 0.25 = 0.925.
Routine HeroesHall::GrowShowcase() {
    constexpr float kSeconds = 0.2f;
    for (float passed = 0; passed < kSeconds; passed += time().realDelta) {
        const float left = 1 - passed / kSeconds;
        showcase_->localScale = Vec3(1 - 0.3f * left * left);
        co_await NextFrame();
    }
    // The loop ends without a step at exactly kSeconds, so the full size is set here.
    showcase_->localScale = Vec3(1);
}

}  // namespace hm
