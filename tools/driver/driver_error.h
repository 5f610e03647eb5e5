#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace hm {

/// The game could not be played as asked, or was not as expected. The message says what differed.
class DriverError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriverError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace hm
