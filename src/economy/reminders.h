#pragma once

#include "state/concern.h"

namespace hm {

/// Notifications that call the player back.
class Reminders : public Concern {
public:
    using Concern::Concern;

    void CancelAllNotificationsAndClearStatusBar() {}

    void HazirlaDailyDealsNotification() {}
};

}  // namespace hm
