#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "cloud/accounts.h"
#include "cloud/database.h"
#include "cloud/mailer.h"
#include "cloud/protocol.h"
#include "cloud/records.h"

namespace hm::cloud {

struct ServiceSettings {
    std::string databaseFile;
    /// Without one, reset mail is refused.
    Mailer mailer;
    /// The address at which players reach the service; reset links start with it.
    std::string publicUrl;
    /// Hears of faults of the service itself, such as a full disk. It is never given a request's content.
    std::function<void(const std::string&)> onFault = [](const std::string&) {};
    std::function<std::int64_t()> now = [] { return std::time(nullptr); };
};

/// The account and record service, apart from any network: a request goes in and an answer comes out.
/// `hearthmark-cloud` puts it behind HTTP; a game with no service address runs it in its own process.
class Service {
public:
    /// Throws std::runtime_error when the database cannot be opened.
    explicit Service(ServiceSettings settings);

    /// Safe to call from many threads at once. What an answer acknowledges is on the disk.
    Response Handle(const Request& request);

private:
    Response Route(const Request& request);
    Response RouteAccount(const Request& request);
    Response RouteDatabase(const Request& request);
    void SendResetMail(const std::string& email, const Caller& caller);

    const ServiceSettings settings_;
    Database database_;
    Accounts accounts_{database_};
    Records records_{database_, accounts_};
};

}  // namespace hm::cloud
