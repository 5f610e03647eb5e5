/*
 * Wires one queue, its channel and the two services that send through it. An empty `url` selects
 * the in-process service; `lockstep` leaves out the worker thread and uses cached instead of
 * synced session writes.
 */
#include "platform/services/cloud_services.h"

#include "cloud/url.h"
#include "platform/services/call_queue.h"

namespace hm {
namespace {

std::unique_ptr<Channel> ChannelFor(const CloudSettings& settings) {
    if (settings.url.empty()) return MakeLocalChannel(settings.dataFolder + "/accounts.db");
    return MakeHttpChannel(cloud::WithoutTrailingSlash(settings.url));
}

// The issuer is the same trimmed address that the channel uses, so a trailing slash in the
// settings does not lose the session.
SessionFile SessionFileFor(const CloudSettings& settings) {
    return {settings.dataFolder + "/session.json",
            settings.url.empty() ? "this device" : cloud::WithoutTrailingSlash(settings.url),
            settings.lockstep ? Durability::Cached : Durability::Synced};
}

}  // namespace

// `queue_` is declared before `auth_` and `database_`, which refer to it, so it is built before
// them and outlives them.
CloudServices::CloudServices(const CloudSettings& settings)
    : isLocal_(settings.url.empty()),
      queue_(std::make_unique<CallQueue>(ChannelFor(settings), !settings.lockstep)),
      auth_(*queue_, SessionFileFor(settings)),
      database_(*queue_, auth_) {}

CloudServices::~CloudServices() = default;

void CloudServices::Poll() {
    queue_->Poll();
}

ServiceCall CloudServices::CheckDependencies() {
    return queue_->Send({});
}

ServiceCall CloudServices::CheckNetwork() {
    return queue_->Send(
        {cloud::Request{"GET", std::string(cloud::kStatusRoute)}, CallQueue::Expect(cloud::kStatusAnswer)});
}

void CloudServices::SetNetworkAvailable(bool available) {
    queue_->SetConnected(available);
}

}  // namespace hm
