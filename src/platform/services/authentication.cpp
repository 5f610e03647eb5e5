/*
 * Keeps the signed-in user's session in memory and on file, and sends the account requests through
 * the call queue. Requests for a session share `RequestSession`, and changes after construction go
 * through `SetSession`. Answers come later, so callbacks compare the `generation_` they were sent
 * under with the current one and leave a newer user's session alone.
 */
#include "platform/services/authentication.h"

#include <nlohmann/json.hpp>

#include "platform/services/call_queue.h"

namespace hm {
namespace {

cloud::Request Post(std::string_view route, std::string token, const nlohmann::json& body = nlohmann::json::object()) {
    // Invalid UTF-8 in typed text is replaced; the default handler would throw.
    return {"POST", std::string(route), std::move(token),
            body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace

Authentication::Authentication(CallQueue& queue, SessionFile file)
    : queue_(queue), file_(std::move(file)), session_(file_.Load()) {}

std::optional<User> Authentication::currentUser() const {
    if (!session_) return std::nullopt;
    return session_->user;
}

ServiceCall Authentication::SignInAnonymously() {
    return RequestSession(Post(cloud::kAnonymousRoute, ""));
}

ServiceCall Authentication::SignIn(const std::string& email, const std::string& password) {
    return RequestSession(Post(cloud::kSignInRoute, "", {{"email", email}, {"password", password}}));
}

ServiceCall Authentication::Link(const std::string& email, const std::string& password) {
    return RequestSession(Post(cloud::kLinkRoute, token(), {{"email", email}, {"password", password}}));
}

ServiceCall Authentication::SendPasswordResetMail(const std::string& email) {
    return queue_.Send({Post(cloud::kResetMailRoute, "", {{"email", email}}), CallQueue::Expect(cloud::kDoneAnswer)});
}

ServiceCall Authentication::DeleteUser() {
    const auto forget = [this, generation = generation_](const ServiceCall& call) {
        // A failed deletion keeps the session.
        if (call.succeeded() && generation == generation_) SetSession(std::nullopt);
    };
    return queue_.Send({Post(cloud::kDeleteRoute, token()), CallQueue::Expect(cloud::kDoneAnswer), forget});
}

void Authentication::SignOut() {
    if (!session_) return;
    // The token must be read before the next line clears the session, which does not wait for the
    // answer.
    queue_.Send({Post(cloud::kSignOutRoute, token())});
    SetSession(std::nullopt);
}

ServiceCall Authentication::RequestSession(cloud::Request request) {
    const auto adopt = [this, generation = generation_](const std::string& body) {
        // With two sign-ins under generation 0, the first to succeed makes it 1 and the second is
        // refused here.
        if (generation != generation_) throw cloud::Refusal{ServiceError::Failure, "the user has changed meanwhile"};
        SetSession(UserSession::Parse(body));
    };
    return queue_.Send({std::move(request), adopt});
}

void Authentication::SetSession(std::optional<UserSession> session) {
    // Compared before the move below empties `session`.
    const bool isSameUser = session && session_ && session->user.id == session_->user.id;
    session_ = std::move(session);
    file_.Store(session_);
    if (isSameUser) return;
    // Raised before the callback, so that a request sent from there carries the new number.
    ++generation_;
    if (onStateChanged) onStateChanged();
}

}  // namespace hm
