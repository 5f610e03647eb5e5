#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hm {

/// Takes over the log while it lives and keeps the errors. With HEARTHMARK_LOG=1 in the environment it also prints
/// every message.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// The errors since the last call.
    std::vector<std::string> Take();
    /// Throws DriverError for the errors since the last call. With HEARTHMARK_ALLOW_ERRORS=1 it prints each once
    /// instead.
    void Check();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hm
