#include <fmt/core.h>
#include <fmt/ranges.h>

#include <set>
#include <string>
#include <vector>

#include "battle/battle_state.h"
#include "economy/offer_table.h"
#include "economy/rewarded_videos.h"
#include "economy/special_offers.h"
#include "heroes/hero_roster.h"
#include "heroes/heroes.h"
#include "platform/scene/actions.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/ui/control.h"
#include "platform/ui/text_input.h"
#include "support/game_fixture.h"
#include "talents/talent_table.h"

namespace hm {
namespace {

/// The actions that no control is bound to: the game calls them itself, or nothing calls them and they serve
/// scenarios and whoever works on the game.
const std::set<std::string> kCalledByTheGame = {
    // A garden bed's button in the world opens the beds' panel through it while that panel is closed.
    "AcGardenBedPanel",
    // Start the cooldown of a catapult or of the rain of fire on its own. Each shot starts its cooldown through the
    // same code; no control calls these.
    "HazirlaCatapult",
    "HazirlaCatapult_2",
    "HazirlaRainFire",
    // Logs a hundred made-up words, as an aid to naming things.
    "OlusturKelime",
    // Takes back the nine bonuses of the castle's stances; nothing calls it.
    "ResetleCastleStancelari",
};

/// Plays through the panels whose controls change their action, and gathers every action a control is bound to.
class ReachableActionsTest : public GameFixture {
protected:
    /// Every control in the scene, shown or hidden.
    void Gather() { Gather(game.scene().root()); }

    void Gather(const Object& object) {
        for (const auto& component : object.components()) {
            const auto* control = dynamic_cast<const ui::Control*>(component.get());
            if (!control) continue;
            bound.insert(control->action.name);
            if (const auto* input = dynamic_cast<const ui::TextInput*>(control)) bound.insert(input->changeAction.name);
        }
        for (const Object* child : object.children()) Gather(*child);
    }

    /// The talent panel's upgrade button acts on the talent last chosen.
    void ChooseEveryTalent() {
        game.Do("AcTalentEkrani");
        for (const Talent& talent : AllTalents()) {
            game.Do(fmt::format("Open{}TalentAciklama", talent.popupStem));
            Gather();
        }
        game.Do("KapaTalentEkrani");
    }

    /// The hall's unlock and upgrade buttons ask about the hero shown.
    void TurnToEveryHero() {
        game.Do("SwitchToHeroesHall");
        game.Wait(1);
        for (int hero = 0; hero < kHeroCount; ++hero) {
            game.Do({"OpenHeroPanel", hero});
            Gather();
        }
        game.Do("KapaHerhangiBirPanel");
        game.Wait(1);
    }

    /// The offers' page is built for the offer that it shows.
    void ShowEveryOffer() {
        for (int id = 0; id < kOfferCount; ++id) {
            gm().offers->AktiflestirSpecialOffer(id);
            game.Do({"AcSpecialOffersPanel", id});
            Gather();
            game.Do("KapaSpecialOffersPanel");
            gm().offers->AdvanceCountdowns(24);
        }
    }

    std::set<std::string> bound;
};

TEST_F(ReachableActionsTest, EveryActionHasAControlThatCallsIt) {
    game.Start();
    Gather();
    ChooseEveryTalent();
    TurnToEveryHero();
    for (int hero = 0; hero < kHeroCount; ++hero) {
        if (!gm().heroes->Owns(hero)) gm().heroes->RaiseLevel(hero);
    }
    TurnToEveryHero();
    ShowEveryOffer();
    gm().videos->ShowRewardedAd(VideoReward::GemButton);
    game.Step();
    Gather();
    game.Do("CloseRewardedVideo");

    game.Do("SwitchToBattleMode");
    game.Wait(2);
    game.Tap("StartNextDay");
    game.Wait(10);
    ASSERT_TRUE(gm().battle->running());
    Gather();
    bound.erase("");

    const Actions& actions = game.scene().actions();
    std::vector<std::string> unbound, unknown, needlessExceptions;
    for (const std::string& name : actions.Names()) {
        if (!bound.contains(name) && !kCalledByTheGame.contains(name)) unbound.push_back(name);
    }
    for (const std::string& name : bound) {
        if (!actions.Has(name)) unknown.push_back(name);
    }
    for (const std::string& name : kCalledByTheGame) {
        if (!actions.Has(name) || bound.contains(name)) needlessExceptions.push_back(name);
    }
    EXPECT_TRUE(unbound.empty()) << "No control calls " << fmt::format("{}", fmt::join(unbound, ", "));
    EXPECT_TRUE(unknown.empty()) << "Controls call " << fmt::format("{}", fmt::join(unknown, ", "))
                                 << ", which nothing handles";
    EXPECT_TRUE(needlessExceptions.empty())
        << "Gone, or called by a control now: " << fmt::format("{}", fmt::join(needlessExceptions, ", "));
}

}  // namespace
}  // namespace hm
