/*
 * Registers the named actions that ask about, carry out or cancel a purchase, and builds the
 * dialogs they show. Awake prepares these for each hero and both kinds of purchase. AskingAction
 * gives a button the name that leads to Ask, which shows the confirmation; its yes button leads to
 * Buy, which takes the gems and raises the level, or turns to OfferShop when they fall short.
 * Levels and gems are read afresh at each step; only the dialog pointers are kept.
 */
#include "heroes/hero_purchases.h"

#include <fmt/core.h>

#include "economy/special_offers.h"
#include "heroes/hero_stats.h"
#include "heroes/heroes.h"
#include "heroes/heroes_hall.h"
#include "heroes/item_widgets.h"
#include "presentation/hud.h"
#include "presentation/kit/kit.h"
#include "presentation/refresher.h"
#include "presentation/tutorial/tutorial_system_manager.h"
#include "state/game_sounds.h"
#include "state/wallet.h"

namespace hm {
namespace {

using enum HeroPurchase;

/// The special offer of the first hero; the others' follow it.
constexpr int kFirstHeroOffer = 13;

const char* Verb(HeroPurchase purchase) {
    return purchase == Unlock ? "Unlock" : "Upgrade";
}

/// "MeleeHeroUnlock", "RangeHeroUpgrade": the stem of the names of a confirmation and its handlers.
std::string Stem(int hero, HeroPurchase purchase, const char* ranged = "Range") {
    return fmt::format("{}Hero{}", IsMeleeHero(hero) ? "Melee" : ranged, Verb(purchase));
}

}  // namespace

// An upgrade is priced by the level now held: from level 3 it costs 5 * 3 + 45 = 60. The price
// therefore changes as soon as RaiseLevel has run.
std::int64_t HeroPurchaseCost(const GameManager& gm, int hero, HeroPurchase purchase) {
    return purchase == Unlock ? kHeroes[hero].unlockCost : HeroUpgradeCost(gm.heroes->LevelOf(hero));
}

kit::Readiness HeroPurchaseReadiness(const GameManager& gm, int hero, HeroPurchase purchase) {
    return kit::AffordableIf(gm.wallet->CanPayGems(HeroPurchaseCost(gm, hero, purchase)));
}

// Hero 7, the second on the wall, gives "OpenRangedHeroUnlockEminMisin_2" for Unlock but
// "OpenRangeHeroUpgradeEminMisin_2" for Upgrade. The handler is registered under the name made
// here, so buttons must take theirs from here too.
Action HeroPurchases::AskingAction(int hero, HeroPurchase purchase) {
    return fmt::format("Open{}EminMisin_{}", Stem(hero, purchase, purchase == Unlock ? "Ranged" : "Range"),
                       HeroNumber(hero));
}

void HeroPurchases::Awake() {
    for (const HeroPurchase purchase : {Unlock, Upgrade}) {
        for (int hero = 0; hero < kHeroCount; ++hero) BuildConfirmationFor(hero, purchase);
        BuildShopPrompt(purchase);
    }
}

// The handlers outlive this call, so they copy the hero, the purchase and the dialog pointer.
// HeroNumber starts again at 1 on the wall, so the names need their melee or ranged part to stay
// distinct: heroes 0 and 6 are both number 1.
void HeroPurchases::BuildConfirmationFor(int hero, HeroPurchase purchase) {
    const int number = HeroNumber(hero);
    const std::string buy = fmt::format("{}{}Hero_{}", Verb(purchase), IsMeleeHero(hero) ? "Melee" : "Ranged", number);
    const std::string cancel = fmt::format("Vazgec{}_{}", Stem(hero, purchase), number);
    const Confirmation question{
        .title = kit::Loc(HeroNameKey(hero)),
        .picture = kit::PictureOf(HeroId(hero)),
        .message = [=, this] { return QuestionAbout(hero, purchase); },
        .yes = {[=, this] { return std::to_string(HeroPurchaseCost(gm, hero, purchase)); }, buy},
        .no = cancel,
        .currency = "gem",
    };
    const std::string name = fmt::format("pnl{}EminMisin_{}", Stem(hero, purchase), number);
    kit::DialogWidget* dialog = BuildConfirmation(gm.hud->interfaceV(), name, question).dialog;
    DialogsOf(purchase).confirmations[hero] = dialog;
    KeepRefreshed(*dialog, [=, this] { dialog->yes->SetReadiness(HeroPurchaseReadiness(gm, hero, purchase)); });

    actions().Register(AskingAction(hero, purchase).name, [=, this] { Ask(hero, purchase); });
    actions().Register(buy, [=, this] { Buy(hero, purchase); });
    actions().Register(cancel, [=, this] {
        gm.sounds->OynatButonSesi();
        dialog->SetActive(false);
    });
}

void HeroPurchases::BuildShopPrompt(HeroPurchase purchase) {
    const std::string go = fmt::format("ShopaGitHero{}", Verb(purchase));
    const Confirmation question{kit::Loc("NoticeNotEnoughGems"),
                                "gem_pack_3",
                                kit::Loc("HeroNeedsGems"),
                                {kit::Loc("Shop"), go},
                                "Vazgec" + go};
    kit::DialogWidget* dialog = BuildConfirmation(gm.hud->interfaceV(), "pnl" + go, question).dialog;
    DialogsOf(purchase).goToShop = dialog;
    // Takes a hero because OfferShop puts one into the button's action; the way to the shop is the
    // same for all of them.
    actions().Register(go, [=, this](int /*hero*/) {
        dialog->SetActive(false);
        actions().Invoke("OpenShopPanel");
    });
    actions().Register("Vazgec" + go, [=, this](int /*hero*/) {
        gm.sounds->OynatButonSesi();
        dialog->SetActive(false);
    });
}

// Unlock is on sale while the hero is not owned, Upgrade once it is; one comparison covers both.
bool HeroPurchases::IsOnSale(int hero, HeroPurchase purchase) const {
    return gm.heroes->Owns(hero) == (purchase == Upgrade);
}

std::string HeroPurchases::QuestionAbout(int hero, HeroPurchase purchase) const {
    if (purchase == Unlock) {
        return Localized(IsMeleeHero(hero) ? "UnlockMeleeHeroQuestion" : "UnlockRangedHeroQuestion");
    }
    std::string text =
        fmt::format("{}\n+{} {}", Localized("UpgradeHeroQuestion"), kDamagePerLevel, Localized("damageKucuk"));
    // Heroes on the wall have no health to gain: HeroStatsOf sets theirs to 0.
    if (IsMeleeHero(hero)) text += fmt::format("\n+{} {}", kHealthPerLevel, Localized("hpKucuk"));
    return text;
}

void HeroPurchases::Ask(int hero, HeroPurchase purchase) {
    if (!IsOnSale(hero, purchase)) return;
    gm.sounds->OynatButonSesi();
    DialogsOf(purchase).confirmations[hero]->ShowInFront();
    AdvanceTutorial(hero, purchase);
}

// The sale is checked again because the level may have changed since the dialog opened. A repeated
// Unlock, for one, ends here without taking gems.
void HeroPurchases::Buy(int hero, HeroPurchase purchase) {
    if (!IsOnSale(hero, purchase)) return;
    DialogsOf(purchase).confirmations[hero]->SetActive(false);
    const std::int64_t cost = HeroPurchaseCost(gm, hero, purchase);
    if (!gm.wallet->CanPayGems(cost)) {
        OfferShop(hero, purchase);
    } else {
        gm.wallet->AzaltToplamGem(static_cast<int>(cost), false);
        // Must come after the cost is worked out, which depends on the level, and before
        // Celebrate, which redraws the page from the new level.
        gm.heroes->RaiseLevel(hero);
        gm.heroesHall->Celebrate(hero);
        // The first hero is the tutorial's, where an offer would be in the way.
        if (purchase == Unlock && hero > 0) gm.offers->AktiflestirSpecialOffer(kFirstHeroOffer + hero);
        purchase == Unlock ? gm.sounds->OynatUnlockSesi() : gm.sounds->OynatUpgradeSesi();
    }
    AdvanceTutorial(hero, purchase);
}

void HeroPurchases::OfferShop(int hero, HeroPurchase purchase) {
    kit::DialogWidget& prompt = *DialogsOf(purchase).goToShop;
    for (ui::Button* answer : {prompt.yes, prompt.no}) answer->action = {answer->action.name, hero};
    prompt.ShowInFront();
}

// Ask and Buy both call this, so unlocking hero 0 moves the tutorial on twice.
void HeroPurchases::AdvanceTutorial(int hero, HeroPurchase purchase) {
    if (hero == 0 && purchase == Unlock) gm.tutorial->GecBirSonrakiEgitime();
}

}  // namespace hm
