#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace hm::cloud {

/// The JSON object in the body of a request or an answer, neither of which can be trusted.
/// A body that is no object, or a field of the wrong type, throws the Refusal "MalformedRequest".
class JsonBody {
public:
    explicit JsonBody(const std::string& body);

    /// A missing field reads as empty.
    std::string Text(std::string_view field) const;
    /// A whole number from 0 to the largest int. A missing field reads as 0.
    int Count(std::string_view field) const;

private:
    nlohmann::json object_;
};

}  // namespace hm::cloud
