/*
 * Reads typed fields from a request's JSON object. A missing field gives an empty text or 0, while
 * one of the wrong type, null included, is refused.
 */
#include "cloud/json_body.h"

#include <limits>

#include "cloud/protocol.h"

namespace hm::cloud {

// Parsing without exceptions turns bad JSON into a discarded value, which is no object and so gets
// the same Refusal.
JsonBody::JsonBody(const std::string& body) : object_(nlohmann::json::parse(body, nullptr, false)) {
    // The parser takes a zero byte for the end and would let anything follow it.
    if (!object_.is_object() || body.find('\0') != std::string::npos) {
        throw Refusal{Error::MalformedRequest, "the body must be a JSON object"};
    }
}

std::string JsonBody::Text(std::string_view field) const {
    const auto value = object_.find(field);
    if (value == object_.end()) return {};
    if (!value->is_string()) throw Refusal{Error::MalformedRequest, std::string(field) + " must be a text"};
    return value->get<std::string>();
}

int JsonBody::Count(std::string_view field) const {
    const auto value = object_.find(field);
    if (value == object_.end()) return 0;
    // Compared in 64 bits before narrowing, so 2147483648 is refused instead of wrapping; -1 and
    // 1.5 are not unsigned numbers.
    if (!value->is_number_unsigned() || value->get<std::uint64_t>() > std::numeric_limits<int>::max()) {
        throw Refusal{Error::MalformedRequest, std::string(field) + " must be a whole number from 0 to 2147483647"};
    }
    return value->get<int>();
}

}  // namespace hm::cloud
