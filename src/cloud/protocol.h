#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

/// What the game and the account service say to each other. docs/accounts.md describes each route.
namespace hm::cloud {

inline constexpr std::string_view kStatusRoute = "/v1/status";
inline constexpr std::string_view kAnonymousRoute = "/v1/accounts/anonymous";
inline constexpr std::string_view kLinkRoute = "/v1/accounts/link";
inline constexpr std::string_view kSignInRoute = "/v1/accounts/sign-in";
inline constexpr std::string_view kSignOutRoute = "/v1/accounts/sign-out";
inline constexpr std::string_view kDeleteRoute = "/v1/accounts/delete";
inline constexpr std::string_view kResetMailRoute = "/v1/accounts/reset-mail";
inline constexpr std::string_view kResetPageRoute = "/reset";
/// Followed by the path of a database node.
inline constexpr std::string_view kDatabaseRoute = "/v1/database/";

inline constexpr std::string_view kUsersNode = "USERS";
inline constexpr std::string_view kVersionNode = "saveVersion";

/// Fixed answers, by which a client tells the service from whatever else may answer at its address.
inline constexpr std::string_view kStatusAnswer = R"({"service":"hearthmark-cloud"})";
inline constexpr std::string_view kDoneAnswer = R"({"done":true})";

/// No request or answer is longer. A record takes about 8 KB.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

/// In characters.
inline constexpr int kShortestPassword = 6;

/// Why a request failed. The numbers travel over the wire and never change.
enum class Error {
    None = 0,
    Failure = 1,
    AccountExistsWithDifferentCredentials = 6,
    OperationNotAllowed = 7,
    EmailAlreadyInUse = 8,
    CredentialAlreadyInUse = 10,
    InvalidEmail = 11,
    WrongPassword = 12,
    TooManyRequests = 13,
    UserNotFound = 14,
    NetworkRequestFailed = 19,
    WeakPassword = 23,
    MissingEmail = 37,
    MissingPassword = 38,
    SessionEnded = 100,
    PermissionDenied = 101,
    MalformedRequest = 102,
    UnknownRoute = 103,
    RecordIsNewer = 104,
    ResetLinkExpired = 105,
};

/// The enumerator's name; a number that is none of them is a "Failure".
std::string_view ErrorName(Error error);

struct Request {
    std::string method;
    std::string path;
    std::string token;  ///< The caller's session token, if it has one.
    std::string body;
    std::map<std::string, std::string> form;  ///< Query and form fields, which only the reset page has.
    std::string peer;                         ///< The caller's network address.
};

struct Response {
    int status = 200;
    std::string body;
    std::string_view contentType = "application/json";
};

/// The answer that reports `error`, with the HTTP status that belongs to it.
Response ErrorResponse(Error error, std::string_view reason);

/// Thrown inside the service to turn a request down; the caller receives it as an ErrorResponse.
struct Refusal {
    Error error;
    std::string reason;
};

}  // namespace hm::cloud
