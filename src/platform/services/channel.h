#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cloud/protocol.h"

namespace hm {

/// The way to an account service. Its functions block, and one thread at a time calls them.
class Channel {
public:
    using GiveUp = std::function<bool()>;

    virtual ~Channel() = default;

    /// Gets ready without touching the network. Throws std::runtime_error when the channel cannot work.
    virtual void Open() = 0;
    /// Sends `request` and waits for the answer, for a limited time and no longer than until `giveUp` says so.
    /// No answer at all comes back as the error "NetworkRequestFailed".
    virtual cloud::Response Exchange(const cloud::Request& request, const GiveUp& giveUp) = 0;
};

/// Reaches the service at `url`. Certificates are verified and redirections are not followed.
std::unique_ptr<Channel> MakeHttpChannel(std::string url);

/// Runs the service in this process, on `databaseFile`.
std::unique_ptr<Channel> MakeLocalChannel(std::string databaseFile);

}  // namespace hm
