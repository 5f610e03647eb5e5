#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "cloud/protocol.h"

namespace hm {

using ServiceError = cloud::Error;

/// A request to the services, under way or finished. Copies refer to the same request.
///
/// Its state changes only in `CloudServices::Poll` or by `Cancel`, so routines look at it once a frame.
/// It goes on when the last copy is dropped.
class ServiceCall {
public:
    bool finished() const { return shared_->state != State::Pending; }
    bool succeeded() const { return shared_->state == State::Succeeded; }
    bool failed() const { return shared_->state == State::Failed; }
    bool cancelled() const { return shared_->state == State::Cancelled; }

    ServiceError error() const { return shared_->error; }
    /// What a successful read gave, as raw JSON.
    const std::string& value() const { return shared_->value; }
    /// The error's name and its reason, for the log.
    const std::string& failure() const { return shared_->failure; }

    /// Gives up an unfinished call: whatever the service still answers changes nothing here.
    void Cancel() const {
        if (!finished()) shared_->state = State::Cancelled;
    }

private:
    friend class CallQueue;

    enum class State { Pending, Succeeded, Failed, Cancelled };
    struct Shared {
        std::atomic<State> state = State::Pending;
        ServiceError error = ServiceError::None;
        std::string value;
        std::string failure;
    };

    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace hm
