#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/services/channel.h"
#include "platform/services/service_call.h"

namespace hm {

/// Carries requests to a channel, one at a time and in order, and their outcomes back to the frame thread.
class CallQueue {
public:
    struct Order {
        /// Without one, the call only opens the channel.
        std::optional<cloud::Request> request;
        /// Given the body of a successful answer. It throws a `cloud::Refusal` if that is not what it should be.
        std::function<void(const std::string& body)> accept;
        /// Called once the call has succeeded or failed.
        std::function<void(const ServiceCall&)> onFinished;
    };

    /// A queue that is not `threaded` does its waiting inside `Poll`, so every call takes exactly one frame.
    CallQueue(std::unique_ptr<Channel> channel, bool threaded);
    /// Abandons what is unfinished.
    ~CallQueue();

    ServiceCall Send(Order order);
    /// Finishes the calls that have been answered. The orders' functions run here and nowhere else.
    void Poll();

    /// While false, every request fails as it would with the cable pulled.
    void SetConnected(bool connected) { connected_ = connected; }

    /// An `accept` for an answer that is always the same.
    static std::function<void(const std::string&)> Expect(std::string_view answer);

private:
    struct Job {
        Order order;
        ServiceCall call;
        cloud::Response response;
    };

    void Work();
    cloud::Response Perform(const Job& job);
    static void Finish(const Job& job);

    std::unique_ptr<Channel> channel_;
    std::atomic<bool> connected_ = true;
    std::atomic<bool> closing_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> waiting_;
    std::deque<Job> answered_;
    std::thread worker_;
};

}  // namespace hm
