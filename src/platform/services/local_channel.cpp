/*
 * Answers requests by calling the account service directly in this process. `Open` creates the
 * service on first use and has to come before `Exchange`, as it does in `CallQueue::Perform`.
 */
#include <optional>

#include "cloud/service.h"
#include "platform/core/log.h"
#include "platform/services/channel.h"

namespace hm {
namespace {

class LocalChannel : public Channel {
public:
    explicit LocalChannel(std::string databaseFile) : databaseFile_(std::move(databaseFile)) {}

    void Open() override {
        if (service_) return;
        const auto report = [](const std::string& fault) { Log::Warning("account service: {}", fault); };
        service_.emplace(cloud::ServiceSettings{.databaseFile = databaseFile_, .onFault = report});
    }

    // The give-up function is ignored: `Handle` runs to its end, and a cancelled call's answer is
    // discarded afterwards by the queue.
    cloud::Response Exchange(const cloud::Request& request, const GiveUp&) override {
        return service_->Handle(request);
    }

private:
    std::string databaseFile_;
    std::optional<cloud::Service> service_;
};

}  // namespace

std::unique_ptr<Channel> MakeLocalChannel(std::string databaseFile) {
    return std::make_unique<LocalChannel>(std::move(databaseFile));
}

}  // namespace hm
