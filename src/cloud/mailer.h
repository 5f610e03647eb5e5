#pragma once

#include <functional>
#include <string>

namespace hm::cloud {

/// A plain-text message in ASCII.
struct Mail {
    std::string to;
    std::string subject;
    std::string text;
};

/// Hands a message to a mail server, or throws std::runtime_error. Called from any thread.
using Mailer = std::function<void(const Mail&)>;

struct SmtpSettings {
    std::string url;  ///< smtp://HOST:PORT or smtps://HOST:PORT
    std::string from;
    std::string user;  ///< Empty for a server that asks for no login.
    std::string password;
};

/// A Mailer that speaks SMTP. It insists on TLS unless the server is on this machine.
Mailer SmtpMailer(SmtpSettings settings);

}  // namespace hm::cloud
