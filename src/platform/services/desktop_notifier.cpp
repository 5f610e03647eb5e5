/*
 * Turns each notification into a `systemd-run` command that creates a timer, and each cancellation
 * into a `systemctl stop` of that timer. Both build the unit's name from the folder's prefix and
 * the notification's id, which is all that links them, so a later run can cancel a timer too.
 */
#include "platform/services/desktop_notifier.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/programs.h"

namespace hm {
namespace {

/// systemd would take a lone dollar for the start of a variable.
std::string Literal(std::string_view text) {
    std::string literal;
    // "5$ off" becomes "5$$ off", which systemd turns back into a single dollar.
    for (const char character : text) literal.append(character == '$' ? 2 : 1, character);
    return literal;
}

// The path is made absolute and canonical before hashing, so that different spellings of one
// folder give the same prefix.
std::string UnitPrefix(const std::string& dataFolder) {
    std::error_code ignored;
    return fmt::format("hearthmark-{:x}-",
                       hash_value(std::filesystem::weakly_canonical(std::filesystem::absolute(dataFolder), ignored)));
}

}  // namespace

bool DesktopNotifier::IsAvailable() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && access(fmt::format("{}/systemd", runtime).c_str(), F_OK) == 0 && IsOnPath("systemd-run") &&
           IsOnPath("notify-send");
}

DesktopNotifier::DesktopNotifier(const std::string& dataFolder, Runner run)
    : unitPrefix_(UnitPrefix(dataFolder)), run_(std::move(run)) {}

void DesktopNotifier::Schedule(const Notification& notification, const NotificationChannel& channel) {
    const DateTime& at = notification.fireTime;
    // The desktop's one level above "normal" is for emergencies.
    const bool quiet = channel.importance < NotificationChannel::Importance::High;
    // The numbers are padded with zeros, so 7:5:0 is written 07:05:00. Elapsed timers and failed
    // units are unloaded, which frees their names. Each "--" ends the options, so a title that
    // begins with a dash stays text.
    run_({"systemd-run", "--user", "--quiet", "--collect", fmt::format("--unit={}{}", unitPrefix_, notification.id),
          fmt::format("--description={}: {}", channel.name, channel.description),
          fmt::format("--on-calendar={:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.year, at.month, at.day, at.hour,
                      at.minute, at.second),
          "--timer-property=RemainAfterElapse=no", "--", "notify-send", "--app-name=Hearthmark",
          // A desktop finds icons in its theme, where the game has just the one.
          "--icon=hearthmark", quiet ? "--urgency=low" : "--urgency=normal", "--", Literal(notification.title),
          Literal(notification.body)});
}

void DesktopNotifier::Cancel(int id) {
    run_({"systemctl", "--user", "--quiet", "stop", fmt::format("{}{}.timer", unitPrefix_, id)});
}

}  // namespace hm
