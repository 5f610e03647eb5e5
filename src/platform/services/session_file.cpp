/*
 * Stores the session as JSON together with its issuer, and reads it back only for that same
 * issuer. `UserSession::Parse` checks the fields, and `Load` turns its refusal into a warning and
 * no session.
 */
#include "platform/services/session_file.h"

#include <cstdio>
#include <system_error>

#include "cloud/json_body.h"
#include "cloud/protocol.h"
#include "platform/core/log.h"

namespace hm {
namespace {

/// Ids go into URLs and tokens into headers.
bool IsHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

UserSession UserSession::Parse(const std::string& json) {
    const cloud::JsonBody body(json);
    UserSession session{{body.Text("id"), body.Text("email")}, body.Text("token")};
    // "3fa9" passes, while "3FA9" and an empty text are refused. The e-mail is not checked, as an
    // empty one marks an anonymous user.
    if (!IsHex(session.user.id) || !IsHex(session.token)) throw cloud::Refusal{cloud::Error::Failure, "not a session"};
    return session;
}

std::optional<UserSession> SessionFile::Load() const {
    const std::optional<std::string> text = ReadWholeFile(path_);
    if (!text) return std::nullopt;
    try {
        // Another issuer's file is passed over without a warning and left in place.
        if (cloud::JsonBody(*text).Text("issuer") == issuer_) return UserSession::Parse(*text);
    } catch (const cloud::Refusal&) {
        Log::Warning("{} is damaged; nobody is signed in", path_);
    }
    return std::nullopt;
}

void SessionFile::Store(const std::optional<UserSession>& session) const {
    if (!session) {
        // Signing out deletes the file; if there is none, the failure is ignored.
        std::remove(path_.c_str());
        return;
    }
    const nlohmann::json fields = {
        {"issuer", issuer_}, {"id", session->user.id}, {"email", session->user.email}, {"token", session->token}};
    try {
        ReplaceFile(path_, fields.dump(), durability_);
    } catch (const std::system_error& error) {
        Log::Warning("cannot keep the session: {}", error.what());
    }
}

}  // namespace hm
