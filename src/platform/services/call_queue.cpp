/*
 * Passes jobs between the frame thread and a channel that may block. With a worker, a job goes
 * from `waiting_` through `Perform` to `answered_`, and `Poll` finishes it; without one, `Poll`
 * both performs and finishes what is in `waiting_`. One mutex guards both deques and is released
 * around the channel and the orders' functions.
 */
#include "platform/services/call_queue.h"

#include <utility>

#include "cloud/json_body.h"

namespace hm {
namespace {

constexpr int kOk = 200;

[[noreturn]] void ThrowErrorOf(const cloud::Response& response) {
    const cloud::JsonBody body(response.body);
    const int code = body.Count("code");
    throw cloud::Refusal{code != 0 ? static_cast<ServiceError>(code) : ServiceError::Failure, body.Text("reason")};
}

}  // namespace

CallQueue::CallQueue(std::unique_ptr<Channel> channel, bool threaded) : channel_(std::move(channel)) {
    if (threaded) worker_ = std::thread(&CallQueue::Work, this);
}

CallQueue::~CallQueue() {
    {
        // Although `closing_` is atomic, it is set under the mutex: otherwise the worker could
        // miss the wake-up between testing its condition and falling asleep.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_one();
    if (worker_.joinable()) worker_.join();
}

ServiceCall CallQueue::Send(Order order) {
    const ServiceCall call;
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(order), call});
    changed_.notify_one();
    return call;
}

void CallQueue::Poll() {
    const bool threaded = worker_.joinable();
    std::unique_lock lock(mutex_);
    std::deque<Job>& ready = threaded ? answered_ : waiting_;
    // The count is taken once, so a call sent by an order's function waits for a later `Poll`.
    for (std::size_t count = ready.size(); count > 0; --count) {
        Job job = std::move(ready.front());
        ready.pop_front();
        // The orders' functions may call `Send`, which locks this same mutex.
        lock.unlock();
        if (!threaded) job.response = Perform(job);
        Finish(job);
        lock.lock();
    }
}

std::function<void(const std::string&)> CallQueue::Expect(std::string_view answer) {
    // The lambda holds only a view, so the text behind `answer` has to outlive the call.
    return [answer](const std::string& body) {
        if (body != answer) throw cloud::Refusal{ServiceError::Failure, "the answer is not the service's"};
    };
}

void CallQueue::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
        // Jobs still in `waiting_` are dropped here, and their calls stay pending.
        if (closing_) return;
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        lock.unlock();
        job.response = Perform(job);
        lock.lock();
        answered_.push_back(std::move(job));
    }
}

cloud::Response CallQueue::Perform(const Job& job) {
    if (job.call.cancelled()) return {};
    try {
        channel_->Open();
    } catch (const std::exception& error) {
        return cloud::ErrorResponse(ServiceError::Failure, error.what());
    }
    if (!job.order.request) return {};
    if (!connected_) return cloud::ErrorResponse(ServiceError::NetworkRequestFailed, "the network is off");
    return channel_->Exchange(*job.order.request, [&] { return closing_ || job.call.cancelled(); });
}

void CallQueue::Finish(const Job& job) {
    if (job.call.cancelled()) return;
    ServiceCall::Shared& call = *job.call.shared_;
    try {
        if (job.response.status != kOk) ThrowErrorOf(job.response);
        // Runs before the state is set: a refusal thrown here fails the call even though the
        // status was 200.
        if (job.order.accept) job.order.accept(job.response.body);
        call.value = job.response.body;
        call.state = ServiceCall::State::Succeeded;
    } catch (const cloud::Refusal& refusal) {
        call.error = refusal.error;
        call.failure = std::string(cloud::ErrorName(refusal.error)) + ": " + refusal.reason;
        call.state = ServiceCall::State::Failed;
    }
    if (job.order.onFinished) job.order.onFinished(job.call);
}

}  // namespace hm
