/*
 * Runs the life of an account over the service's SQL tables: anonymous start, sign-in, linking an
 * e-mail, password reset and deletion. An operation first checks its input and, where guessing
 * must be limited, counts an attempt. Password hashing and checking stay outside the transactions,
 * which run one at a time, so what was read before that work is read again in the transaction that
 * writes. A Refusal thrown inside a transaction undoes it and skips the Forgive or Clear at the
 * end, so a failed attempt stays counted.
 */
#include "cloud/accounts.h"

#include <algorithm>

#include "cloud/protocol.h"

namespace hm::cloud {
namespace {

constexpr std::size_t kLongestEmail = 254;

/// The address in lower case. It ends up in SMTP commands and mail headers, so only plain addresses pass.
std::string CheckedEmail(std::string email) {
    if (email.empty()) throw Refusal{Error::MissingEmail, "an e-mail address is needed"};
    for (char& c : email) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    const std::size_t at = email.find('@');
    // One @ with something on both sides: "a@b" passes, "a@" fails because at + 1 equals the size,
    // and "a@b@c" fails because the first and last @ differ.
    const bool hasTwoParts = at != std::string::npos && at > 0 && at + 1 < email.size() && at == email.rfind('@');
    const bool isPlain =
        email.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789@.!#$%&'*+-/=?^_`{|}~") == std::string::npos;
    if (!hasTwoParts || !isPlain || email.size() > kLongestEmail) {
        throw Refusal{Error::InvalidEmail, "this is not an e-mail address"};
    }
    return email;
}

// Sign-in asks for no more than this; the length rule applies where a password is set.
void RequirePassword(const std::string& password) {
    if (password.empty()) throw Refusal{Error::MissingPassword, "a password is needed"};
}

void RequireStrongPassword(const std::string& password) {
    RequirePassword(password);
    // Skips UTF-8 continuation bytes (10xxxxxx), so the limit counts code points, not bytes: "é"
    // is 0xC3 0xA9 and counts once.
    const auto characters = std::ranges::count_if(password, [](char byte) { return (byte & 0xC0) != 0x80; });
    if (characters < kShortestPassword) throw Refusal{Error::WeakPassword, "the password is too short"};
}

struct Login {
    std::string userId;
    std::string passwordHash;
};

// Finds at most one row, since the column is unique, and no anonymous user, since a NULL e-mail
// equals nothing in SQL.
std::optional<Login> FindLogin(Sql& sql, const std::string& email) {
    const auto row = sql.Run("SELECT id, password_hash FROM users WHERE email = ?", {email});
    if (!row) return std::nullopt;
    return Login{row->at(0), row->at(1)};
}

Login LoginOf(Sql& sql, const std::string& email) {
    if (auto login = FindLogin(sql, email)) return *login;
    throw Refusal{Error::UserNotFound, "no account has this e-mail address"};
}

}  // namespace

Session Accounts::SignInAnonymously() {
    Session session{secrets_.NewUserId()};
    database_.Transact([&](Sql& sql) {
        // The user's row must come first: the session refers to it by a foreign key. If either
        // insert fails, neither stays.
        sql.Run("INSERT INTO users (id) VALUES (?)", {session.userId});
        session.token = OpenSession(sql, session.userId);
    });
    return session;
}

Session Accounts::SignIn(const Credentials& credentials, const Caller& caller) {
    const std::string email = CheckedEmail(credentials.email);
    RequirePassword(credentials.password);
    // Both counts come before the password is looked at, so a sixth try for one e-mail within five
    // minutes is refused without the cost of a check, from whichever peer it comes.
    failuresByPeer_.Count(caller.peer, caller.now);
    failuresByEmail_.Count(email, caller.now);

    Login login;
    database_.Transact([&](Sql& sql) { login = LoginOf(sql, email); });
    const bool matches = secrets_.PasswordMatches(login.passwordHash, credentials.password);

    Session session{login.userId, email};
    database_.Transact([&](Sql& sql) {
        // A reset may have replaced the password while it was being checked.
        if (!matches || LoginOf(sql, email).passwordHash != login.passwordHash) {
            throw Refusal{Error::WrongPassword, "the password is wrong"};
        }
        session.token = OpenSession(sql, login.userId);
    });
    // The right password settles this e-mail's failures, but says nothing of the peer's other
    // ones, so the peer gets back just this attempt.
    failuresByPeer_.Forgive(caller.peer);
    failuresByEmail_.Clear(email);
    return session;
}

Session Accounts::Link(const std::string& token, const Credentials& credentials, const Caller& caller) {
    Session session{{}, CheckedEmail(credentials.email), token};
    RequireStrongPassword(credentials.password);
    failuresByPeer_.Count(caller.peer, caller.now);

    // Whoever has the e-mail now: nobody, another user, or this very user when the request is a
    // repeat.
    std::optional<Login> holder;
    database_.Transact([&](Sql& sql) {
        session.userId = UserOf(sql, token);
        holder = FindLogin(sql, session.email);
    });
    // A client that never heard the answer sends the same request again, and must get the same answer.
    const bool isRepeat = holder && holder->userId == session.userId &&
                          secrets_.PasswordMatches(holder->passwordHash, credentials.password);
    // A repeat writes nothing and returns the same id, e-mail and token as the first time.
    if (!isRepeat) {
        const std::string hash = secrets_.HashPassword(credentials.password);
        database_.Transact([&](Sql& sql) {
            // The session may have ended, or a parallel Link may have won, during the hashing.
            // Checks and update share one transaction, so nothing can come between them.
            if (!sql.Run("SELECT 1 FROM users WHERE id = ? AND email IS NULL", {UserOf(sql, token)})) {
                throw Refusal{Error::CredentialAlreadyInUse, "this account already has an e-mail address"};
            }
            // The unique column would stop the update anyway, but with a plain database error
            // instead of a Refusal that the client can act on.
            if (FindLogin(sql, session.email)) {
                throw Refusal{Error::EmailAlreadyInUse, "another account has this e-mail address"};
            }
            sql.Run("UPDATE users SET email = ?, password_hash = ? WHERE id = ?",
                    {session.email, hash, session.userId});
        });
    }
    failuresByPeer_.Forgive(caller.peer);
    return session;
}

void Accounts::SignOut(const std::string& token) {
    // An unknown token deletes no row and raises no error, so signing out twice is fine.
    database_.Transact(
        [&](Sql& sql) { sql.Run("DELETE FROM sessions WHERE token_hash = ?", {secrets_.HashToken(token)}); });
}

void Accounts::Delete(const std::string& token) {
    // Sessions, resets and records go with the user's row through ON DELETE CASCADE. An ended
    // session is refused by UserOf before anything is deleted.
    database_.Transact([&](Sql& sql) { sql.Run("DELETE FROM users WHERE id = ?", {UserOf(sql, token)}); });
}

Accounts::Reset Accounts::BeginReset(const std::string& email, const Caller& caller) {
    const Reset reset{CheckedEmail(email), secrets_.NewToken()};
    failuresByPeer_.Count(caller.peer, caller.now);
    // This count is not given back on success, because it limits the mails themselves: three per
    // address in 15 minutes.
    resetMails_.Count(reset.email, caller.now);
    database_.Transact([&](Sql& sql) {
        // The user is the table's primary key, so REPLACE drops the earlier token. Made at second
        // 1000, a token expires at 4600 and last works at 4599.
        sql.Run(
            "REPLACE INTO resets (user, token_hash, expires) VALUES (?, ?, ?)",
            {LoginOf(sql, reset.email).userId, secrets_.HashToken(reset.token), caller.now + kResetMinutes * kMinute});
    });
    failuresByPeer_.Forgive(caller.peer);
    return reset;
}

void Accounts::CheckReset(const std::string& resetToken, std::int64_t now) {
    // Only the possible Refusal matters here; the token is not used up.
    database_.Transact([&](Sql& sql) { UserOfReset(sql, resetToken, now); });
}

void Accounts::FinishReset(const std::string& resetToken, const std::string& password, std::int64_t now) {
    // A dead link is refused before a hash is spent on it, and before any complaint about the
    // password.
    CheckReset(resetToken, now);
    RequireStrongPassword(password);
    const std::string hash = secrets_.HashPassword(password);
    std::string email;
    database_.Transact([&](Sql& sql) {
        // Looked up again because two requests may bring the same link: the first deletes the row,
        // and the second is refused here.
        const std::string userId = UserOfReset(sql, resetToken, now);
        // A row surely comes back: the reset's foreign key guarantees that its user still exists.
        email = sql.Run("UPDATE users SET password_hash = ? WHERE id = ? RETURNING email", {hash, userId})->at(0);
        sql.Run("DELETE FROM resets WHERE user = ?", {userId});
        sql.Run("DELETE FROM sessions WHERE user = ?", {userId});
    });
    // Earlier wrong guesses must not keep the owner from signing in with the new password.
    failuresByEmail_.Clear(email);
}

std::string Accounts::UserOf(Sql& sql, const std::string& token) const {
    const auto row = sql.Run("SELECT user FROM sessions WHERE token_hash = ?", {secrets_.HashToken(token)});
    if (!row) throw Refusal{Error::SessionEnded, "sign in first"};
    return row->at(0);
}

// The returned token is the only plain copy, as the table gets its hash. It must run in the
// caller's transaction, so that a failure there leaves no session behind.
std::string Accounts::OpenSession(Sql& sql, const std::string& userId) const {
    std::string token = secrets_.NewToken();
    sql.Run("INSERT INTO sessions (token_hash, user) VALUES (?, ?)", {secrets_.HashToken(token), userId});
    return token;
}

std::string Accounts::UserOfReset(Sql& sql, const std::string& resetToken, std::int64_t now) const {
    const auto row =
        sql.Run("SELECT user FROM resets WHERE token_hash = ? AND expires > ?", {secrets_.HashToken(resetToken), now});
    if (!row) throw Refusal{Error::ResetLinkExpired, "this link has expired or has been used"};
    return row->at(0);
}

}  // namespace hm::cloud
