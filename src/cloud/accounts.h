#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "cloud/attempt_limiter.h"
#include "cloud/database.h"
#include "cloud/secrets.h"

namespace hm::cloud {

/// A signed-in user. The token is handed out once; the service keeps only its hash.
struct Session {
    std::string userId;
    std::string email;  ///< Empty for an anonymous user.
    std::string token;
};

struct Credentials {
    std::string email;
    std::string password;
};

/// Who is asking, and when (in seconds): what the limits on repeated failures go by.
struct Caller {
    std::string peer;
    std::int64_t now = 0;
};

/// The rules of users, their sessions and their password resets. An operation that cannot be done throws a Refusal.
class Accounts {
public:
    static constexpr int kResetMinutes = 60;

    struct Reset {
        std::string email;
        std::string token;
    };

    explicit Accounts(Database& database) : database_(database) {}

    Session SignInAnonymously();
    Session SignIn(const Credentials& credentials, const Caller& caller);
    /// Gives the anonymous user of `token` an e-mail and a password. Its id and its record stay.
    Session Link(const std::string& token, const Credentials& credentials, const Caller& caller);
    void SignOut(const std::string& token);
    /// Removes the user of `token` with all that is stored for it.
    void Delete(const std::string& token);

    /// Makes the token with which the owner of `email` can set a new password. It replaces any earlier one.
    Reset BeginReset(const std::string& email, const Caller& caller);
    void CheckReset(const std::string& resetToken, std::int64_t now);
    /// Sets the password, uses up the token and ends all the user's sessions.
    void FinishReset(const std::string& resetToken, const std::string& password, std::int64_t now);

    /// The id of the user whom `token` signs in, as a step of the caller's transaction.
    std::string UserOf(Sql& sql, const std::string& token) const;

private:
    static constexpr std::int64_t kMinute = 60;

    std::string OpenSession(Sql& sql, const std::string& userId) const;
    std::string UserOfReset(Sql& sql, const std::string& resetToken, std::int64_t now) const;

    Database& database_;
    Secrets secrets_;
    AttemptLimiter failuresByEmail_{5, 5 * kMinute};
    AttemptLimiter failuresByPeer_{30, 5 * kMinute};
    AttemptLimiter resetMails_{3, 15 * kMinute};
};

}  // namespace hm::cloud
