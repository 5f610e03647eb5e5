#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/services/service_call.h"

namespace hm {

class Authentication;
class CallQueue;

/// Names a node of the record database, as in `DatabaseReference{"USERS"}.Child(userId)`.
struct DatabaseReference {
    std::string path;

    DatabaseReference Child(std::string_view name) const { return {path + "/" + std::string(name)}; }
};

/// Reads and writes the service's JSON nodes as the user who is signed in when the call is made.
class RecordDatabase {
public:
    RecordDatabase(CallQueue& queue, const Authentication& auth) : queue_(queue), auth_(auth) {}

    /// The call's value is the node's raw JSON, or "null" for an empty node. It is the reader's to check.
    ServiceCall Read(const DatabaseReference& node);
    /// Replaces all that the node holds. `onFinished` runs on the frame thread, also after the scene has ended.
    ServiceCall Write(const DatabaseReference& node, std::string json,
                      std::function<void(const ServiceCall&)> onFinished = {});

private:
    cloud::Request RequestFor(std::string method, const DatabaseReference& node, std::string body) const;

    CallQueue& queue_;
    const Authentication& auth_;
};

}  // namespace hm
