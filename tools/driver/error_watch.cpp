/*
 * Collects the error messages that pass through the log until someone asks for them. A capture
 * callback fills a list under a mutex, Take empties that list under the same mutex, and Check
 * turns what Take returned into an exception or a note on stderr.
 */
#include "driver/error_watch.h"

#include <cstdlib>
#include <mutex>
#include <set>

#include "driver/driver_error.h"
#include "platform/core/log.h"

namespace hm {
namespace {

bool IsSwitchedOn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && std::string_view(value) == "1";
}

}  // namespace

struct ErrorWatch::State {
    const bool printsAll = IsSwitchedOn("HEARTHMARK_LOG");
    const bool allowsErrors = IsSwitchedOn("HEARTHMARK_ALLOW_ERRORS");
    std::set<std::string> printed;
    std::mutex mutex;
    std::vector<std::string> errors;
    // Declared last, so the mutex and the list exist before the first message can arrive and
    // outlive the capture on destruction.
    Log::Capture capture{[this](Log::Level level, std::string_view message) {
        const std::lock_guard guard(mutex);
        if (printsAll) fmt::print(stderr, "{}\n", message);
        if (level == Log::Level::Error) errors.emplace_back(message);
    }};
};

ErrorWatch::ErrorWatch() : state_(std::make_unique<State>()) {}

ErrorWatch::~ErrorWatch() = default;

std::vector<std::string> ErrorWatch::Take() {
    const std::lock_guard guard(state_->mutex);
    return std::exchange(state_->errors, {});
}

void ErrorWatch::Check() {
    std::string news;
    // When errors throw, earlier ones are forgotten, so a repeated error throws again; duplicates
    // within one batch still merge.
    if (!state_->allowsErrors) state_->printed.clear();
    for (const std::string& error : Take()) {
        if (state_->printed.insert(error).second) news += "\n    " + error;
    }
    if (news.empty()) return;
    if (!state_->allowsErrors) throw DriverError("the game logged an error:{}", news);
    fmt::print(stderr, "allowed error:{}\n", news);
}

}  // namespace hm
