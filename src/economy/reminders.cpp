/*
 * Schedules the notifications that call the player back and keeps their ids in the save. The two
 * series run as routines, started through Request, that first cancel their old notifications and
 * then send new ones with short waits between; the goblin's single one is replaced at once.
 * Loading the save cancels everything that was pending.
 */
#include "economy/reminders.h"

#include <charconv>

#include "platform/platform.h"
#include "platform/services/notifications.h"

namespace hm {
namespace {

// Send names the same channel that RegisterChannel sets up, so both must use this constant.
constexpr const char* kChannel = "channel_id";
constexpr int kHoursBetweenReminders = 24;
constexpr int kGoblinReminderHours = 108;
/// The reminders of a series that fall before the goblin's own.
constexpr int kEarlyReminders = 4;

}  // namespace

void Reminders::CreateNotificationChannel() {
    platform().notifications.RegisterChannel(
        {kChannel, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
}

void Reminders::Yukle() {
    CancelAllNotificationsAndClearStatusBar();
    for (int position = 0; position < kEarlyReminders; ++position) {
        // Only the id is wiped, with no cancelling one by one, because CancelAll has just done
        // that.
        saves.Set(production_.ids[position], "");
        saves.Set(dailyDeals_.ids[position], "");
    }
}

void Reminders::HazirlaProductionNotification(std::string notificationBodyKey) {
    Request(production_, std::move(notificationBodyKey));
}

void Reminders::HazirlaDailyDealsNotification() {
    Request(dailyDeals_, "LocalNotificationDailyDeals");
}

void Reminders::ScheduleLocalNotificationForGoblin() {
    for (int position = 0; position < kEarlyReminders; ++position)
        CancelScheduledNotification(production_.ids[position]);
    // Must come before the new id is stored, or the old notification could no longer be found and
    // would still fire.
    CancelScheduledNotification(keys::AktifGoblinNotificationIDsi);
    saves.Set(keys::AktifGoblinNotificationIDsi, SendNotification("LocalNotificationGoblin", kGoblinReminderHours));
}

void Reminders::CancelAllNotificationsAndClearStatusBar() {
    platform().notifications.CancelAll();
}

void Reminders::Request(Series& series, std::string bodyKey) {
    // A request made during a run is dropped along with its text. The series comes by reference so
    // that the routine's id is remembered for this test.
    if (!IsRoutineRunning(series.routine))
        series.routine = StartRoutine(ScheduleSeriesEnum(series, std::move(bodyKey)));
}

// Takes its parameters by value because they live on in the coroutine across the waits, long after
// Request has returned.
Routine Reminders::ScheduleSeriesEnum(Series series, std::string bodyKey) {
    co_await Wait(series.delay);
    for (int position = 0; position < series.ids.count; ++position) {
        CancelScheduledNotification(series.ids[position]);
        co_await Wait(series.step);
    }
    for (int position = 0; position < series.ids.count; ++position) {
        // The produce series starts at hour 1 and goes on with 25, 49 and so on; the daily deals
        // start at 8, then 32.
        saves.Set(series.ids[position],
                  SendNotification(bodyKey, series.firstHour + kHoursBetweenReminders * position));
        co_await Wait(series.step);
    }
}

std::string Reminders::SendNotification(std::string_view bodyKey, int hours) {
    const DateTime fireTime = DateTime::FromSeconds(platform().clock.Now().ToSeconds() + hours * 3600);
    // The body is translated now, so a later change of language does not reach a notification
    // already sent.
    return std::to_string(platform().notifications.Send({.channel = kChannel,
                                                         .title = "Hearthmark",
                                                         .body = Localized(bodyKey),
                                                         .smallIcon = "icon_small_0",
                                                         .fireTime = fireTime}));
}

void Reminders::CancelScheduledNotification(Key<std::string> keptId) {
    const std::string text = saves.Get(keptId);
    const char* const end = text.data() + text.size();
    int id = 0;
    // Cancels only if the whole text is a number. "12" cancels 12, while "12a" stops short of the
    // end and text without digits gives an error, so neither cancels anything.
    if (std::from_chars(text.data(), end, id) == std::from_chars_result{end, {}}) platform().notifications.Cancel(id);
    saves.Set(keptId, "");
}

}  // namespace hm
