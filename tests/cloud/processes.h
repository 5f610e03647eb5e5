#pragma once

#include <string>
#include <vector>

#include "support/child_process.h"

namespace hm {

/// The real `hearthmark-cloud` on loopback.
class ServiceProcess : public ChildProcess {
public:
    explicit ServiceProcess(const std::string& databaseFile, std::vector<std::string> options = {},
                            const std::string& address = "127.0.0.1:0");

    const std::string& url() const { return url_; }
    /// HOST:PORT, to start another service in this one's place.
    std::string address() const { return url_.substr(url_.rfind('/') + 1); }

private:
    std::string url_;
};

/// An SMTP server on loopback that delivers nothing.
class MailSink : private ChildProcess {
public:
    MailSink();

    /// The options that make a service send its mail here.
    std::vector<std::string> ServiceOptions() const;
    /// Waits for the next message and returns its recipient and the link in it, with a space between.
    std::string NextMail() { return ReadLine(); }

private:
    std::string port_;
};

}  // namespace hm
