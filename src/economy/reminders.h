#pragma once

#include "state/concern.h"

namespace hm {

/// Notifications that call the player back: a series of six, a day apart, for the produce and for the daily deals, and
/// one before the goblin leaves. Their ids are saved, so that a new request can replace the last one.
class Reminders : public Concern {
public:
    using Concern::Concern;

    /// These two do nothing while a series of their kind is still being sent.
    void HazirlaProductionNotification(std::string notificationBodyKey);
    void HazirlaDailyDealsNotification();
    /// Also drops the production reminders of the days in which he collects.
    void ScheduleLocalNotificationForGoblin();
    void CancelAllNotificationsAndClearStatusBar();

private:
    struct Series {
        KeySeries<std::string> ids;
        int firstHour;
        /// Seconds of game time before the first step, and after each.
        double delay, step;
        RoutineId routine = 0;
    };

    void Build() override { CreateNotificationChannel(); }
    void Yukle() override;
    void CreateNotificationChannel();

    void Request(Series& series, std::string bodyKey);
    Routine ScheduleSeriesEnum(Series series, std::string bodyKey);
    /// Returns the new notification's id.
    std::string SendNotification(std::string_view bodyKey, int hours);
    /// Cancels the notification whose id is kept there, and forgets the id.
    void CancelScheduledNotification(Key<std::string> keptId);

    Series production_{keys::AktifUretimNotificationIDsi, 1, 0.1, 0.5};
    Series dailyDeals_{keys::AktifDailyDealsNotificationIDsi, 8, 0.5, 0.1};
};

}  // namespace hm
