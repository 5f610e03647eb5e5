/*
 * Routes each request to the code that answers it and turns failures into answers. Handle wraps
 * Route, which chooses by path and method between the database, the status, the reset page and the
 * account routes. Code below Handle reports trouble by throwing: a Refusal reaches the caller with
 * its code and reason, while any other exception goes to onFault and the caller gets only a
 * general Failure.
 */
#include "cloud/service.h"

#include "cloud/json_body.h"
#include "cloud/reset_page.h"

namespace hm::cloud {
namespace {

Response Done() {
    return {200, std::string(kDoneAnswer)};
}

Response UnknownRoute() {
    return ErrorResponse(Error::UnknownRoute, "there is no such route");
}

Response SessionResponse(const Session& session) {
    return {200, nlohmann::json{{"id", session.userId}, {"email", session.email}, {"token", session.token}}.dump()};
}

Credentials CredentialsIn(const Request& request) {
    const JsonBody body(request.body);
    return {body.Text("email"), body.Text("password")};
}

/// Takes the first name off a path of names separated by slashes.
std::string TakeName(std::string_view& path) {
    // With no slash left, find returns npos and the name is the whole rest. "USERS/ab/saveVersion"
    // gives "USERS", then "ab", and leaves "saveVersion".
    const std::string name(path.substr(0, path.find('/')));
    // The extra 1 drops the slash. After the last name there is none, and min keeps the cut within
    // the view.
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    return name;
}

}  // namespace

// The database opens from settings_, since the parameter has been moved from by then. The order of
// the members in the class matters: accounts_ and records_ are built on the ones declared before
// them.
Service::Service(ServiceSettings settings) : settings_(std::move(settings)), database_(settings_.databaseFile) {}

Response Service::Handle(const Request& request) {
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        // Refusal does not derive from std::exception, so it needs this handler of its own.
        return ErrorResponse(refusal.error, refusal.reason);
    } catch (const std::exception& fault) {
        settings_.onFault(fault.what());
        return ErrorResponse(Error::Failure, "the service could not complete the request");
    }
}

Response Service::Route(const Request& request) {
    if (request.body.size() > kMaxBodyBytes) throw Refusal{Error::MalformedRequest, "the body is too long"};
    const bool isGet = request.method == "GET";
    const bool isPost = request.method == "POST";
    // Comes before the tests of the method, because RouteDatabase also takes PUT, which the last
    // line would turn down.
    if (request.path.starts_with(kDatabaseRoute)) return RouteDatabase(request);
    if (request.path == kStatusRoute && isGet) return {200, std::string(kStatusAnswer)};
    if (request.path == kResetPageRoute && (isGet || isPost))
        return ServeResetPage(accounts_, request, settings_.now());
    return isPost ? RouteAccount(request) : UnknownRoute();
}

Response Service::RouteAccount(const Request& request) {
    const Caller caller{request.peer, settings_.now()};
    const std::string& path = request.path;
    if (path == kAnonymousRoute) return SessionResponse(accounts_.SignInAnonymously());
    if (path == kSignInRoute) return SessionResponse(accounts_.SignIn(CredentialsIn(request), caller));
    if (path == kLinkRoute) return SessionResponse(accounts_.Link(request.token, CredentialsIn(request), caller));

    // The routes above answer with a session; those from here on share the fixed answer at the
    // end.
    if (path == kSignOutRoute) {
        accounts_.SignOut(request.token);
    } else if (path == kDeleteRoute) {
        accounts_.Delete(request.token);
    } else if (path == kResetMailRoute) {
        SendResetMail(JsonBody(request.body).Text("email"), caller);
    } else {
        return UnknownRoute();
    }
    return Done();
}

Response Service::RouteDatabase(const Request& request) {
    std::string_view rest = std::string_view(request.path).substr(kDatabaseRoute.size());
    if (TakeName(rest) != kUsersNode) return UnknownRoute();
    const std::string userId = TakeName(rest);

    // An empty rest means the whole record. A path ending in "USERS/ab/" gets here as well, since
    // TakeName drops the slash too.
    if (request.method == "GET" && rest.empty()) return {200, records_.Read(request.token, userId)};
    if (request.method == "GET" && rest == kVersionNode) return {200, records_.ReadVersion(request.token, userId)};
    // Only a whole record can be written. Its version is taken from the body, so a PUT to
    // saveVersion is an unknown route.
    if (request.method != "PUT" || !rest.empty()) return UnknownRoute();
    records_.Write(request.token, userId, request.body);
    return Done();
}

void Service::SendResetMail(const std::string& email, const Caller& caller) {
    // Tested first, so that no reset begins whose link could not be sent.
    if (!settings_.mailer) throw Refusal{Error::OperationNotAllowed, "this service has no mail server"};
    const Accounts::Reset reset = accounts_.BeginReset(email, caller);
    const std::string link = settings_.publicUrl + std::string(kResetPageRoute) + "?token=" + reset.token;
    settings_.mailer(ResetMail(reset.email, link));
}

}  // namespace hm::cloud
