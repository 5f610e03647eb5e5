#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/services/service_call.h"
#include "platform/services/session_file.h"

namespace hm {

class CallQueue;

/// Who is signed in, and the requests that change it. A call that fails or is cancelled changes nothing.
class Authentication {
public:
    Authentication(CallQueue& queue, SessionFile file);

    /// Empty when nobody is signed in.
    std::optional<User> currentUser() const;
    /// The current user's token; empty when there is none.
    std::string token() const { return session_ ? session_->token : ""; }

    ServiceCall SignInAnonymously();
    ServiceCall SignIn(const std::string& email, const std::string& password);
    /// Turns the current, anonymous user into an e-mail account with the same id.
    ServiceCall Link(const std::string& email, const std::string& password);
    ServiceCall SendPasswordResetMail(const std::string& email);
    /// Removes the current user and its record from the service, and signs out once that is done.
    ServiceCall DeleteUser();
    /// Takes effect at once; the service is told if it can be reached.
    void SignOut();

    /// Called on the frame thread whenever the current user has changed.
    std::function<void()> onStateChanged;

private:
    ServiceCall RequestSession(cloud::Request request);
    void SetSession(std::optional<UserSession> session);

    CallQueue& queue_;
    SessionFile file_;
    std::optional<UserSession> session_;
    /// Rises with every change of user, so that an answer meant for the user before is not applied to this one.
    int generation_ = 0;
};

}  // namespace hm
