#pragma once

#include <semaphore>
#include <string>
#include <string_view>

namespace hm::cloud {

/// Makes ids and tokens, and the hashes under which tokens and passwords are stored.
class Secrets {
public:
    /// Throws std::runtime_error when the system has no source of randomness.
    Secrets();

    std::string NewUserId() const;
    /// 256 random bits, as text that is safe in a URL or a header.
    std::string NewToken() const;
    std::string HashToken(std::string_view token) const;

    /// A salted argon2id hash. Slow on purpose: never call these two inside a transaction.
    std::string HashPassword(std::string_view password);
    bool PasswordMatches(const std::string& hash, std::string_view password);

private:
    /// Each password hash takes 64 MB while it runs.
    static constexpr int kHashesAtOnce = 4;
    std::counting_semaphore<kHashesAtOnce> hashSlots_{kHashesAtOnce};
};

}  // namespace hm::cloud
