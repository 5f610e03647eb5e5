/*
 * Keeps the list of scheduled notifications in memory, mirrors it to a JSON file after each change
 * and passes the changes to the notifier, if there is one. The constructor loads the list of an
 * earlier run. Channels are not stored, so each run has to register them before it sends.
 */
#include "platform/services/notifications.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace hm {

// Member names serve as the keys in the file. A missing key throws, which `Load` treats as damage.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DateTime, year, month, day, hour, minute, second)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channel, title, body, smallIcon, fireTime)

Notifications::Notifications(const std::string& dataFolder, Notifier* notifier)
    : path_(dataFolder + "/notifications.json"), notifier_(notifier) {
    Load();
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel.
    std::erase_if(channels_, [&channel](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(channel);
}

int Notifications::Send(Notification notification) {
    const auto channel = std::ranges::find(channels_, notification.channel, &NotificationChannel::id);
    if (channel == channels_.end()) {
        Log::Error("there is no notification channel '{}'", notification.channel);
        return 0;
    }
    // Ids run from 1 to INT_MAX and then start over: 7 gives 8, and INT_MAX gives 0 + 1 = 1. The
    // remainder is taken before adding, so nothing overflows, and 0 stays free to mean that
    // nothing was sent.
    notification.id = lastId_ = lastId_ % INT_MAX + 1;
    scheduled_.push_back(std::move(notification));
    Store();
    if (notifier_) notifier_->Schedule(scheduled_.back(), *channel);
    return lastId_;
}

void Notifications::Cancel(int id) {
    if (std::erase_if(scheduled_, [id](const Notification& entry) { return entry.id == id; }) == 0) return;
    if (notifier_) notifier_->Cancel(id);
    Store();
}

void Notifications::CancelAll() {
    while (!scheduled_.empty()) Cancel(scheduled_.back().id);
}

void Notifications::Load() {
    const auto text = ReadWholeFile(path_);
    if (!text) return;
    try {
        const auto file = nlohmann::json::parse(*text);
        // A negative number would lead to ids of 0 or below, so it counts as 0.
        lastId_ = std::max(0, file.at("lastId").get<int>());
        scheduled_ = file.at("scheduled").get<std::vector<Notification>>();
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("{} is damaged and starts afresh: {}", path_, error.what());
    }
}

void Notifications::Store() const {
    try {
        ReplaceFile(path_, nlohmann::json{{"lastId", lastId_}, {"scheduled", scheduled_}}.dump(), Durability::Cached);
    } catch (const std::exception& error) {
        Log::Warning("the notifications could not be stored: {}", error.what());
    }
}

}  // namespace hm
