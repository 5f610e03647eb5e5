/*
 * Builds GET and PUT requests for database nodes and sends them through the shared queue.
 */
#include "platform/services/record_database.h"

#include "platform/services/authentication.h"
#include "platform/services/call_queue.h"

namespace hm {

ServiceCall RecordDatabase::Read(const DatabaseReference& node) {
    return queue_.Send({RequestFor("GET", node, "")});
}

ServiceCall RecordDatabase::Write(const DatabaseReference& node, std::string json,
                                  std::function<void(const ServiceCall&)> onFinished) {
    // A write succeeds only if the body is exactly the done answer.
    return queue_.Send(
        {RequestFor("PUT", node, std::move(json)), CallQueue::Expect(cloud::kDoneAnswer), std::move(onFinished)});
}

cloud::Request RecordDatabase::RequestFor(std::string method, const DatabaseReference& node, std::string body) const {
    // The token is copied now, so a change of user while the request waits does not affect it.
    return {std::move(method), std::string(cloud::kDatabaseRoute) + node.path, auth_.token(), std::move(body)};
}

}  // namespace hm
