#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/notifications.h"

namespace hm {

/// Hands each notification to the desktop, as a timer of the user's systemd that runs notify-send. The timers last
/// until that systemd ends, at the latest when the machine is shut down.
class DesktopNotifier : public Notifier {
public:
    /// Runs a program with its arguments.
    using Runner = std::function<void(std::vector<std::string>)>;

    /// Whether this desktop has all that it takes.
    static bool IsAvailable();

    /// The data folder tells this kingdom's timers from those of any other.
    DesktopNotifier(const std::string& dataFolder, Runner run);

    void Schedule(const Notification& notification, const NotificationChannel& channel) override;
    void Cancel(int id) override;

private:
    std::string unitPrefix_;
    Runner run_;
};

}  // namespace hm
