/*
 * Sends messages to the newest live capture, or to standard error, with one mutex guarding the
 * list of sinks.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace hm::Log {
namespace {

std::mutex mutex;
std::vector<const Capture::Sink*> sinks;

}  // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    // The sink runs under the lock, so it must not write to the log itself or create or destroy a
    // capture.
    if (!sinks.empty()) return (*sinks.back())(level, message);
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

void Fatal(std::string_view message) {
    // Takes no lock and skips the captures, so it works even from inside a sink.
    std::fprintf(stderr, "fatal: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

Capture::Capture(Sink sink) : sink_(std::move(sink)) {
    const std::scoped_lock lock(mutex);
    sinks.push_back(&sink_);
}

Capture::~Capture() {
    const std::scoped_lock lock(mutex);
    // Removal goes by address, so captures may end in any order.
    std::erase(sinks, &sink_);
}

}  // namespace hm::Log
