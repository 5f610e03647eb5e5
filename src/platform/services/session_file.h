#pragma once

#include <optional>
#include <string>

#include "platform/storage/files.h"

namespace hm {

/// A user of the account service.
struct User {
    std::string id;
    std::string email;

    bool anonymous() const { return email.empty(); }
};

struct UserSession {
    User user;
    std::string token;

    /// Reads the JSON that the service hands out. Throws a `cloud::Refusal` when it is not a session.
    static UserSession Parse(const std::string& json);
};

/// Keeps the player signed in between runs. The file is apart from the save, so a save can be copied or shared
/// without its account; only its owner can read it; and its token is never shown to another service than `issuer`.
class SessionFile {
public:
    SessionFile(std::string path, std::string issuer, Durability durability)
        : path_(std::move(path)), issuer_(std::move(issuer)), durability_(durability) {}

    /// Nothing when the file is missing, damaged or another service's.
    std::optional<UserSession> Load() const;
    /// A failure is logged: the session then lasts for this run only.
    void Store(const std::optional<UserSession>& session) const;

private:
    std::string path_;
    std::string issuer_;
    Durability durability_;
};

}  // namespace hm
