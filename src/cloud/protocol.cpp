/*
 * Keeps one table of errors with their names and HTTP statuses, and builds the JSON answer that
 * reports an error. Both public functions look up their row through RowOf, so they agree on what
 * an unlisted error becomes.
 */
#include "cloud/protocol.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace hm::cloud {
namespace {

struct ErrorRow {
    Error error;
    std::string_view name;
    int status;
};

// Failure has to stay first, since RowOf falls back to row 0. Error::None has no row and therefore
// reads as Failure.
constexpr ErrorRow kErrors[] = {
    {Error::Failure, "Failure", 500},
    {Error::AccountExistsWithDifferentCredentials, "AccountExistsWithDifferentCredentials", 409},
    {Error::OperationNotAllowed, "OperationNotAllowed", 403},
    {Error::EmailAlreadyInUse, "EmailAlreadyInUse", 409},
    {Error::CredentialAlreadyInUse, "CredentialAlreadyInUse", 409},
    {Error::InvalidEmail, "InvalidEmail", 400},
    {Error::WrongPassword, "WrongPassword", 403},
    {Error::TooManyRequests, "TooManyRequests", 429},
    {Error::UserNotFound, "UserNotFound", 404},
    {Error::NetworkRequestFailed, "NetworkRequestFailed", 502},
    {Error::WeakPassword, "WeakPassword", 400},
    {Error::MissingEmail, "MissingEmail", 400},
    {Error::MissingPassword, "MissingPassword", 400},
    {Error::SessionEnded, "SessionEnded", 401},
    {Error::PermissionDenied, "PermissionDenied", 403},
    {Error::MalformedRequest, "MalformedRequest", 400},
    {Error::UnknownRoute, "UnknownRoute", 404},
    {Error::RecordIsNewer, "RecordIsNewer", 409},
    {Error::ResetLinkExpired, "ResetLinkExpired", 410},
};

const ErrorRow& RowOf(Error error) {
    const auto* row = std::ranges::find(kErrors, error, &ErrorRow::error);
    return row != std::end(kErrors) ? *row : kErrors[0];
}

}  // namespace

std::string_view ErrorName(Error error) {
    return RowOf(error).name;
}

Response ErrorResponse(Error error, std::string_view reason) {
    const ErrorRow& row = RowOf(error);
    // The number comes from the row, not from the argument: an unlisted 99 goes out as code 1,
    // "Failure", with status 500.
    const nlohmann::json body = {{"code", static_cast<int>(row.error)}, {"error", row.name}, {"reason", reason}};
    // By default dump throws on invalid UTF-8. Service::Handle calls this while handling an
    // exception, where another throw would escape it, so bad bytes in the reason are replaced
    // instead.
    return {row.status, body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

}  // namespace hm::cloud
