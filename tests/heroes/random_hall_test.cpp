/*
 * Plays thousands of random moves in the Heroes Hall and checks the whole state after each one.
 * Move acts on the screen as a player would and returns a name for what it did, and
 * CheckBelongings uses that name to decide which changes to the saved items are allowed.
 * CheckDrawing then compares the slots on screen with the saves, and CheckHero recomputes each
 * hero's stats from the saves. The expected list carries over from step to step, so the checks
 * must run after every move.
 */
#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "battle/units/friendly_swordsman_manager.h"
#include "hall_fixture.h"
#include "heroes/hero_roster.h"
#include "heroes/heroes_hall.h"
#include "platform/ui/inspection.h"
#include "presentation/hud.h"
#include "presentation/kit/buttons.h"

namespace hm {
namespace {

/// A player who taps and drags at random in the Heroes Hall.
class RandomHallTest : public HallFixture, public testing::WithParamInterface<int> {
protected:
    /// Everything in the inventory or on a hero, sorted.
    std::vector<int> Belongings() {
        // Duplicates stay in the list, so owning two of an item differs from owning one. The
        // sorting is needed by the set differences in CheckBelongings.
        std::vector<int> ids;
        for (const KeySeries<int>& series : {keys::Inventory, keys::HeroItem}) {
            for (int slot = 0; slot < series.count; ++slot) ids.push_back(game.saves().Get(series[slot]));
        }
        std::erase(ids, kNoItem);
        std::ranges::sort(ids);
        return ids;
    }

    /// What the heroes wear, slot by slot.
    std::vector<int> Worn() {
        // Unlike Belongings this keeps empty slots and the slot order, so exchanging two worn
        // items also counts as a change.
        std::vector<int> ids;
        for (int slot = 0; slot < keys::HeroItem.count; ++slot) ids.push_back(game.saves().Get(keys::HeroItem[slot]));
        return ids;
    }

    /// Whatever can be touched now, but for the ways out of the hall.
    void ListTargets() {
        // Both lists hold raw pointers into the scene, and a move may change or reload it, so they
        // are filled afresh before each move.
        buttons.clear();
        slots.clear();
        for (ui::Control* control : ui::ShownControls(game.scene())) {
            const std::string& action = control->action.name;
            if (action == "AcOptionsPanel" || action == "KapaHerhangiBirPanel" || action.starts_with("ShopaGit"))
                continue;
            if (control->object().IsWithin(gm().hud->InterfaceWC())) continue;
            if (control->object().IsWithin(*gm().hud->pnlSavasEsnasindaKaldirilacaklar)) continue;
            const Vec2 centre = control->ScreenRect().centre();
            // A tap lands on whatever lies on top at that point, so a control covered at its
            // centre is left out; tapping it would act on another one under the wrong name.
            if (ui::TopmostAt(game.scene(), centre) != &control->object()) continue;
            (dynamic_cast<kit::SlotWidget*>(control) ? slots : buttons).push_back(control);
        }
    }

    /// Plays one move and names it.
    std::string Move() {
        ListTargets();
        // One roll chooses the move: 1 restarts, up to 8 gives an item, up to 45 drags, up to 65
        // taps a slot, and the rest tap a button. With no slots in reach, the drag and slot rolls
        // fall through to the buttons.
        const int roll = player.Percent();
        if (roll == 1) {
            game.Quit();
            Enter();
            return "restart";
        }
        if (roll <= 8) {
            // A roll of 3 gives the chest of Rarity{3}, while a roll of 6 draws a random id with
            // the common chest's as the upper bound.
            const int gift = roll <= 4 ? ChestId(Rarity{roll}) : player.Range(0, ChestId(Rarity::Common));
            // The gift is expected only if the inventory accepted it. Inserting at the upper bound
            // keeps the list sorted, duplicates included.
            if (gm().inventory->VerItem(gift)) expected.insert(std::ranges::upper_bound(expected, gift), gift);
            return "gift";
        }
        if (roll <= 45 && !slots.empty()) {
            // Both ends are picked independently, so a drag may end on the slot where it began.
            const Vec2 from = player.Pick(slots)->ScreenRect().centre();
            game.DragBetween(from, player.Pick(slots)->ScreenRect().centre());
            return "drag";
        }
        const std::vector<ui::Control*>& targets = roll <= 65 && !slots.empty() ? slots : buttons;
        if (targets.empty()) {
            game.Wait(0.2);
            return "wait";
        }
        // The picker's twelve portraits would crowd out the other buttons.
        const ui::Control* target = player.Pick(targets);
        // Three more draws make a portrait rarer but do not rule it out.
        for (int retry = 0; retry < 3 && target->action.name == "OpenHeroPanel"; ++retry) target = player.Pick(targets);
        // The name is copied before the tap, because the tap may destroy the control that holds
        // it.
        const std::string action = target->action.name;
        game.TapAt(target->ScreenRect().centre());
        return action;
    }

    void CheckBelongings(const std::string& move) {
        const std::vector<int> now = Belongings();
        std::vector<int> lost, gained;
        // These differences respect duplicates: expecting 7, 7 and finding 7 reports one lost 7.
        std::ranges::set_difference(expected, now, std::back_inserter(lost));
        std::ranges::set_difference(now, expected, std::back_inserter(gained));
        // Taken over before the assertions, so each step is measured against the one before it.
        expected = now;

        // A tap on either chest action counts as an opening only if something was lost; otherwise
        // it must leave the belongings unchanged.
        const bool opened = (move == "UnlockChest" || move == "KapaChestAcmaEkrani") && !lost.empty();
        // An opening trades one item for one, disenchanting removes one, and any other move must
        // change nothing. Gifts are already in the expected list, so they do not count as gained.
        ASSERT_EQ(lost.size(), opened || move == "DisenchantItem" ? 1u : 0u);
        ASSERT_EQ(gained.size(), opened ? 1u : 0u);
        if (!opened) return;
        // The item gained must have the rarity of the chest that was spent. The two size checks
        // above guarantee that both lists have a first element here.
        ASSERT_EQ(lost[0], ChestId(items().Find(gained[0])->rarity));
        ++played["opening"];
    }

    /// Into the hall, noting its slots: the nine of the equipment show whichever hero is on the pedestal.
    void Enter() {
        StartAtInventory();
        // The widgets of an earlier visit may be gone after a restart, so the pointers are looked
        // up again.
        drawn.clear();
        for (int slot = 0; slot < Inventory::kSlotCount; ++slot) {
            // The widget's name holds the page and the place on that page: the slot numbered
            // kPageSize is Inventory_1_0.
            const int page = slot / Inventory::kPageSize;
            drawn.push_back(&Slot(fmt::format("Inventory_{}_{}", page, slot - page * Inventory::kPageSize)));
        }
        for (int slot = 0; slot < kEquipmentSlotCount; ++slot)
            drawn.push_back(&Slot(fmt::format("Hero_0_Item_{}", slot)));
    }

    const kit::SlotWidget& Slot(const std::string& name) { return *game.Find(name).Get<kit::SlotWidget>(); }

    /// Every slot shows the item that it holds, and an empty one shows nothing.
    void CheckDrawing() {
        // Read on each call, since a tap may have put another hero on the pedestal while the nine
        // widgets stay the same.
        const int hero = gm().heroesHall->gosterilenHeroIndeksi();
        for (int slot = 0; slot < std::ssize(drawn); ++slot) {
            // The inventory comes first in the drawn list, then the equipment. For hero 2, the
            // fourth equipment widget reads saved slot 2 * 9 + 3 = 21.
            const int itemID =
                slot < Inventory::kSlotCount
                    ? game.saves().Get(keys::Inventory[slot])
                    : game.saves().Get(keys::HeroItem[hero * kEquipmentSlotCount + slot - Inventory::kSlotCount]);
            const Item* item = items().Find(itemID);
            ASSERT_EQ(drawn[slot]->icon->sprite.id, item ? item->ItemIcon : "") << drawn[slot]->object().name;
            ASSERT_EQ(drawn[slot]->rarity(), item ? static_cast<int>(item->rarity) : 0) << drawn[slot]->object().name;
        }
    }

    // Adds up level and equipment from the saves and compares the sum with the live unit. Starting
    // from the base each time exposes a bonus that was applied twice or never taken off.
    void CheckHero(int hero) {
        const int level = game.saves().Get(HeroLevelKey(hero));
        Unit* unit = gm().heroes->BulAitOlduguHeroyu(hero);
        // A unit must exist exactly when the saved level is above zero.
        ASSERT_EQ(unit != nullptr, level > 0);
        if (!unit) return;
        const UnitTemplate& base = unit->base();
        // Level 1 is the base itself; each further level adds 80 health and 30 damage, so level 3
        // adds 160 and 60.
        double health = 80 * (level - 1), damage = 30 * (level - 1), speed = 0, chance = 0, critical = 0;
        for (int slot = 0; slot < kEquipmentSlotCount; ++slot) {
            const Item* item = items().Find(game.saves().Get(keys::HeroItem[hero * kEquipmentSlotCount + slot]));
            if (!item) continue;
            ASSERT_TRUE(Fits(*item, hero, slot));
            health += item->HealthPoint;
            damage += item->Damage;
            speed += item->AttackSpeed;
            chance += item->CriticalChance;
            critical += item->CriticalDamage;
            ++played["wearing"];
        }
        ASSERT_EQ(unit->Damage(), base.damage + damage);
        // Attack speed is a factor built from percentages: items worth 25 in all give 1.25.
        // Critical damage is divided by 100 as well, but critical chance is added as it stands.
        ASSERT_NEAR(unit->AttackSpeed, 1 + speed / 100, 1e-4);
        ASSERT_NEAR(unit->CritChance, base.critChance + chance, 1e-4);
        ASSERT_NEAR(unit->CritDamage, base.critDamage + critical / 100, 1e-4);
        // The health total is compared only for units of this type, through which AzamiCan is
        // read.
        if (const auto* fighter = dynamic_cast<FriendlySwordsmanManager*>(unit)) {
            ASSERT_EQ(fighter->AzamiCan, base.health + health);
        }
    }

    // Seeded by the test parameter, so that a failing run can be repeated with the same choices.
    Random player{static_cast<std::uint64_t>(GetParam())};
    std::vector<ui::Control*> buttons, slots;
    std::vector<const kit::SlotWidget*> drawn;
    std::vector<int> expected;
    // Counts the moves by name, along with the events "dressing", "opening" and "wearing", for the
    // coverage check at the end of the test.
    std::map<std::string, int> played;
};

TEST_P(RandomHallTest, NoItemIsLostOrDoubledAndNoStatDrifts) {
    game.saves().Set(keys::toplamGem, 5000);
    game.saves().Set(keys::toplamAltin, 30000);
    // Heroes with even numbers start at level 1, and the saves are written before the hall is
    // entered.
    for (int hero = 0; hero < kHeroCount; hero += 2) game.saves().Set(HeroLevelKey(hero), 1);
    Enter();
    // Must be taken before the first move, as CheckBelongings compares against it.
    expected = Belongings();

    for (int step = 0; step < 4000; ++step) {
        const std::vector<int> worn = Worn();
        const std::string move = Move();
        // A drag may also miss or only rearrange the inventory; it counts as dressing when a worn
        // slot changed.
        if (move == "drag" && Worn() != worn) ++played["dressing"];
        SCOPED_TRACE("step " + std::to_string(step) + ": " + move);
        ++played[move];
        // A failed assertion inside a helper only leaves that helper, so this wrapper is needed to
        // end the whole run at the first bad step.
        ASSERT_NO_FATAL_FAILURE(CheckBelongings(move));
        ASSERT_NO_FATAL_FAILURE(CheckDrawing());
        for (int hero = 0; hero < kHeroCount; ++hero) ASSERT_NO_FATAL_FAILURE(CheckHero(hero));
    }
    for (const char* move :
         {"restart", "dressing", "opening", "wearing", "EquipItem", "UnequipItem", "DisenchantItem"}) {
        // Guards against a run that passes because it never reached the interesting moves. A name
        // that was never counted reads as 0 here.
        EXPECT_GT(played[move], 0) << "the run never came to " << move;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHallTest, testing::Values(1, 2));

}  // namespace
}  // namespace hm
