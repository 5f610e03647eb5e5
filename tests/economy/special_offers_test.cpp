/*
 * Follows special offers from activation through purchase to expiry, and checks the offer table
 * against the heroes. An activated offer takes one of three saved slots and can be opened in the
 * panel, where its grant action pays it out and frees the slot. An offer lasts 12 hours, so the
 * expiry tests move the time by hand. The tests on slots and expiry count on a new game starting
 * with 160 gems.
 */
#include "economy/special_offers.h"

#include "economy/shop_fixture.h"
#include "heroes/hero_roster.h"
#include "platform/content/asset_files.h"
#include "platform/ui/inspection.h"

namespace hm {
namespace {

class SpecialOffersTest : public ShopFixture {
protected:
    // The saved slots in order, with kNoOffer for an empty one, so gaps can be checked as well as
    // contents.
    std::vector<int> Slots() {
        return {Get(keys::ActiveSpecialOffers[0]), Get(keys::ActiveSpecialOffers[1]),
                Get(keys::ActiveSpecialOffers[2])};
    }
};

TEST_F(SpecialOffersTest, EveryOfferPaysOnceAndOnlyWithRoomForAllItsItems) {
    game.Start();
    for (int id = 0; id < kOfferCount; ++id) {
        const Offer offer = OfferOf(id);
        SCOPED_TRACE(offer.grant);
        const auto count = static_cast<int>(offer.items.size());
        // Starting from zero lets the totals be compared with the offer's own amounts, whatever
        // earlier offers paid.
        for (const Key<int> total : {keys::toplamGem, keys::toplamAltin, keys::talentPoint}) Set(total, 0);
        gm().offers->AktiflestirSpecialOffer(id);
        game.Tap({"AcSpecialOffersPanel", id});
        EXPECT_EQ(ui::AuditLayout(game.scene()), std::vector<std::string>());
        // With one slot too few the whole offer is refused, and the panel stays open for the next
        // tap. An offer without items has no such case, since count - 1 would be -1.
        if (count > 0) {
            LeaveFreeSlots(count - 1);
            game.Tap(offer.grant);
            EXPECT_EQ(gm().inventory->FreeSlotCount(), count - 1);
        }
        LeaveFreeSlots(count);
        game.Tap(offer.grant);
        EXPECT_EQ(FirstSlots(count), offer.items);
        EXPECT_FALSE(game.IsShown("pnlSpecialOffers"));

        LeaveFreeSlots(count);
        // The second grant has room again, so only the spent offer can stop it. The totals are
        // read after it and would be doubled if it had paid.
        game.Do(offer.grant);
        EXPECT_EQ(gm().inventory->FreeSlotCount(), count);
        EXPECT_EQ(Get(keys::toplamGem), offer.gems);
        EXPECT_EQ(Get(keys::toplamAltin), offer.gold);
        EXPECT_EQ(Get(keys::talentPoint), offer.talentPoints);
        game.Wait(2.5);
    }
}

TEST(OfferTable, AHeroCanWearTheGearOfItsOffers) {
    const auto& items = SharedAssets().Get<ItemCatalogue>();
    for (int id = 1; id <= 36; ++id) {
        for (const int item : OfferOf(id).items) {
            // Ids 1 to 36 run through the heroes in order, several rounds long. With twelve
            // heroes, id 13 gives (13 - 1) % 12 = 0, the same hero as id 1.
            EXPECT_EQ(items.Find(item)->itemClass, kHeroes[(id - 1) % kHeroCount].heroClass) << "offer " << id;
        }
    }
}

TEST_F(SpecialOffersTest, SlotsAreNotCompactedAndAFourthOfferIsDropped) {
    game.Start();
    // Three offers fill the slots, so 48 finds no place and is dropped.
    for (const int id : {45, 46, 47, 48}) gm().offers->AktiflestirSpecialOffer(id);
    EXPECT_TRUE(gm().offers->OpenWaitingOffer());
    game.Tap({"AcSpecialOfferPaneldeki", 46});
    game.Tap("SatinAlLeveleBagliGemSpecialOfferi_1");
    EXPECT_EQ(Get(keys::toplamGem), 160 + 1300);
    // Buying 46 leaves a gap in the middle and 47 keeps its place. Nothing is waiting to open any
    // more, although 45 and 47 are still active.
    EXPECT_EQ(Slots(), (std::vector{45, kNoOffer, 47}));
    EXPECT_FALSE(gm().offers->OpenWaitingOffer());

    // Takes the gap at index 1. After 11.5 of its 12 hours it has 30 minutes left.
    gm().offers->AktiflestirSpecialOffer(13);
    game.Restart(11.5 * 3600);
    EXPECT_EQ(Slots(), (std::vector{45, 13, 47}));
    EXPECT_EQ(game.Text("txtSpecialOffer_1"), "30 Minutes");
    EXPECT_FALSE(gm().offers->OpenWaitingOffer());
}

TEST_F(SpecialOffersTest, AnExpiredOfferNeitherOpensNorPays) {
    game.Start();
    gm().offers->AktiflestirSpecialOffer(45);
    game.Tap({"AcSpecialOffersPanel", 45});
    gm().offers->AktiflestirSpecialOffer(46);
    // Uses up the 12 hours exactly. At zero the offer is still shown, and only the small step
    // below takes it past its end.
    gm().offers->AdvanceCountdowns(12);
    EXPECT_EQ(game.Text("txtSpecialOfferKalanSure"), "0 Minutes");

    gm().offers->AdvanceCountdowns(0.01f);
    EXPECT_FALSE(game.IsShown("pnlSpecialOffers"));
    EXPECT_FALSE(game.IsShown("btnSpecialOffer_0"));
    EXPECT_FALSE(gm().offers->OpenWaitingOffer());
    // Calls the purchase without its button, which is gone. The gems must stay at the 160 of a new
    // game.
    game.Do("SatinAlLeveleBagliGemSpecialOfferi_0");
    EXPECT_EQ(Get(keys::toplamGem), 160);
}

}  // namespace
}  // namespace hm
