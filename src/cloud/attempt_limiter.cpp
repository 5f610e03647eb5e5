/*
 * Keeps a tally per key under one mutex, for a period that starts with the key's first attempt and
 * does not slide.
 */
#include "cloud/attempt_limiter.h"

#include "cloud/protocol.h"

namespace hm::cloud {

void AttemptLimiter::Count(const std::string& key, std::int64_t now) {
    const std::lock_guard lock(mutex_);
    if (now >= nextSweep_) {
        std::erase_if(tallies_, [now](const auto& entry) { return now >= entry.second.ends; });
        nextSweep_ = now + period_;
    }
    Tally& tally = tallies_[key];
    // A new key has ends = 0 and starts its period here too. With a period of 300, an attempt at
    // 1000 opens a tally that lasts until 1300.
    if (now >= tally.ends) tally = {0, now + period_};
    if (tally.count >= attempts_) throw Refusal{Error::TooManyRequests, "too many attempts; try again later"};
    ++tally.count;
}

void AttemptLimiter::Forgive(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = tallies_.find(key);
    if (found != tallies_.end() && --found->second.count <= 0) tallies_.erase(found);
}

void AttemptLimiter::Clear(const std::string& key) {
    const std::lock_guard lock(mutex_);
    tallies_.erase(key);
}

}  // namespace hm::cloud
