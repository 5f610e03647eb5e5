/*
 * Checks which notifications are scheduled after a collect, a goblin purchase, the daily deals and
 * a restart. A series is sent over some time, so the tests call Wait before they read the
 * schedule. Hours are compared in the order of the schedule, which is why the goblin's 108 stands
 * after 121.
 */
#include "economy/reminders.h"

#include <gmock/gmock.h>

#include "app/application.h"
#include "economy/goblin.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class RemindersTest : public GameFixture {
protected:
    const std::vector<Notification>& Scheduled() { return game.application().platform().notifications.scheduled(); }

    // Rounding to whole hours hides the seconds that pass in Wait: a reminder 3595 seconds ahead
    // still counts as 1.
    std::vector<int> HoursAhead() {
        std::vector<int> hours;
        for (const Notification& entry : Scheduled()) {
            hours.push_back(
                RoundToInt(static_cast<double>(entry.fireTime.ToSeconds() - game.clock.Now().ToSeconds()) / 3600));
        }
        return hours;
    }
};

TEST_F(RemindersTest, ACollectReplacesTheSeriesUnlessOneIsStillBeingSent) {
    game.Start();
    game.Do("ToplaUrunlerFarm");
    game.Wait(2);
    // Comes while the farm's series is still being sent and is therefore ignored: the last body
    // still speaks of wheat.
    game.Do("ToplaUrunlerHayloft");
    game.Wait(5);
    ASSERT_THAT(HoursAhead(), ElementsAre(1, 25, 49, 73, 97, 121));
    EXPECT_THAT(Scheduled().back().body, HasSubstr("wheat"));

    // The farm's series is complete by now, so this collect replaces it. Six entries remain, not
    // twelve.
    game.Do("ToplaUrunlerGardenbed");
    game.Wait(7);
    ASSERT_EQ(Scheduled().size(), 6u);
    EXPECT_THAT(Scheduled().front().body, HasSubstr("garden"));
}

TEST_F(RemindersTest, TheGoblinReplacesTheEarlyOnesAndAStartCancelsAll) {
    // Pays for two goblins, so a lack of gems cannot be the reason why the second purchase adds no
    // second 108.
    game.saves().Set(keys::toplamGem, 2 * Goblin::kPrice);
    game.Start();
    game.Do("ToplaUrunlerFarm");
    game.Wait(7);
    game.Do("SatinAlGoblin");
    game.Do("SatinAlGoblin");
    EXPECT_THAT(HoursAhead(), ElementsAre(97, 121, 108));

    game.Restart();
    EXPECT_THAT(Scheduled(), IsEmpty());
    EXPECT_EQ(game.saves().Get(keys::AktifUretimNotificationIDsi[3]), "");
}

TEST_F(RemindersTest, AKeptIdThatIsNoNumberCancelsNothing) {
    game.Start();
    gm().reminders->HazirlaDailyDealsNotification();
    game.Wait(3);
    // The digits are the id of the first daily deals entry, so parsing that stopped at the x would
    // cancel the reminder 8 hours ahead. All six must stay, and the unusable id must still be
    // cleared.
    game.saves().Set(keys::AktifUretimNotificationIDsi[0], std::to_string(Scheduled().front().id) + "x");
    gm().reminders->ScheduleLocalNotificationForGoblin();
    EXPECT_THAT(HoursAhead(), ElementsAre(8, 32, 56, 80, 104, 128, 108));
    EXPECT_EQ(game.saves().Get(keys::AktifUretimNotificationIDsi[0]), "");
}

}  // namespace
}  // namespace hm
