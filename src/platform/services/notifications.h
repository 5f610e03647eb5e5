#pragma once

#include <string>
#include <vector>

#include "platform/core/clock.h"

namespace hm {

/// A kind of notification, as the player's system lists it.
struct NotificationChannel {
    enum class Importance { Low = 2, Default, High };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
};

struct Notification {
    /// Given by `Notifications::Send`.
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    DateTime fireTime;
};

/// Whatever shows notifications at their time, also while the game is closed.
class Notifier {
public:
    virtual ~Notifier() = default;

    virtual void Schedule(const Notification& notification, const NotificationChannel& channel) = 0;
    virtual void Cancel(int id) = 0;
};

/// The schedule of local notifications. It is kept in the data folder, so that one run can cancel what another has
/// sent. Nothing here fails: a reminder is never worth troubling the player for.
class Notifications {
public:
    /// With no `notifier` the schedule is kept and nothing is ever shown.
    explicit Notifications(const std::string& dataFolder, Notifier* notifier = nullptr);

    /// Comes before the first notification on that channel.
    void RegisterChannel(const NotificationChannel& channel);
    /// Returns the id that it gave the notification.
    int Send(Notification notification);
    /// An id that is not in the schedule is ignored.
    void Cancel(int id);
    void CancelAll();

    /// In the order of sending.
    const std::vector<Notification>& scheduled() const { return scheduled_; }

private:
    void Load();
    void Store() const;

    std::string path_;
    Notifier* notifier_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    int lastId_ = 0;
};

}  // namespace hm
