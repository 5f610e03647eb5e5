#pragma once

#include <stdexcept>

namespace hm {

/// A fault in an asset. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hm
