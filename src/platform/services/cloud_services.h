#pragma once

#include <memory>
#include <string>

#include "platform/services/authentication.h"
#include "platform/services/record_database.h"
#include "platform/services/service_call.h"

namespace hm {

struct CloudSettings {
    /// Holds the session file and, without a `url`, the service's database.
    std::string dataFolder;
    /// The account service's address. Without one the service runs in this process.
    std::string url;
    /// For simulated time: every call finishes in the next `Poll`, however long it really takes.
    bool lockstep = false;
};

/// The game's whole view of the account service. Nothing here ever makes a frame wait for the network.
class CloudServices {
public:
    explicit CloudServices(const CloudSettings& settings);
    ~CloudServices();

    /// Finishes the calls that have been answered. The engine calls it at the start of every frame.
    void Poll();

    /// Succeeds when the services can be used at all, reachable or not.
    ServiceCall CheckDependencies();
    /// The network checker: succeeds when the account service answers.
    ServiceCall CheckNetwork();

    Authentication& auth() { return auth_; }
    RecordDatabase& database() { return database_; }
    /// Whether accounts and records stay on this device.
    bool isLocal() const { return isLocal_; }

    /// Pulls or plugs the cable, for scenarios.
    void SetNetworkAvailable(bool available);

    /// The analytics switch. Nothing is collected, whichever way it stands.
    bool analyticsCollectionEnabled = false;

private:
    bool isLocal_;
    std::unique_ptr<CallQueue> queue_;
    Authentication auth_;
    RecordDatabase database_;
};

}  // namespace hm
