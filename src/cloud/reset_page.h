#pragma once

#include <cstdint>
#include <string>

#include "cloud/mailer.h"
#include "cloud/protocol.h"

namespace hm::cloud {

class Accounts;

/// The mail that leads the owner of `email` to the reset page at `link`.
Mail ResetMail(const std::string& email, const std::string& link);

/// The web page behind that link: GET shows its form, POST sets the new password.
Response ServeResetPage(Accounts& accounts, const Request& request, std::int64_t now);

}  // namespace hm::cloud
