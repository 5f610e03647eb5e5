#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hm::cloud {

/// Allows each key (an e-mail or a network address) so many attempts in a period.
///
/// An attempt is counted before it is made and forgiven when it succeeds, so parallel guesses gain nothing.
class AttemptLimiter {
public:
    AttemptLimiter(int attempts, std::int64_t periodSeconds) : attempts_(attempts), period_(periodSeconds) {}

    /// Counts an attempt, or throws the Refusal "TooManyRequests" when `key` has none left.
    void Count(const std::string& key, std::int64_t now);
    /// Takes one counted attempt back.
    void Forgive(const std::string& key);
    /// Takes all of them back.
    void Clear(const std::string& key);

private:
    struct Tally {
        int count = 0;
        std::int64_t ends = 0;
    };

    const int attempts_;
    const std::int64_t period_;
    std::mutex mutex_;
    std::unordered_map<std::string, Tally> tallies_;
    std::int64_t nextSweep_ = 0;
};

}  // namespace hm::cloud
