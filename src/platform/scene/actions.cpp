/*
 * Keeps handlers by name and calls them with arguments that arrive as text. Invoke finds the
 * handler, whose adapter from Register converts each text with the matching Parse and calls the
 * game's code only if all of them fit.
 */
#include "platform/scene/actions.h"

#include <charconv>
#include <cmath>

#include "platform/core/log.h"

namespace hm {
namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    // The whole text must be a number in range: "12x", an empty text and, for an int, "2.000000"
    // all fail.
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

}  // namespace

// The first handler registered under a name stays; a later one is logged and dropped.
void Actions::Add(std::string name, Handler handler) {
    if (!handlers_.try_emplace(name, std::move(handler)).second) Log::Error("action {} is registered twice", name);
}

std::vector<std::string> Actions::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, handler] : handlers_) names.push_back(name);
    return names;
}

bool Actions::Invoke(const Action& action) const {
    const auto handler = handlers_.find(action.name);
    if (handler == handlers_.end()) {
        Log::Error("unknown action {}", action.name);
        return false;
    }
    // The handler may rebind the control that `action` belongs to.
    if (handler->second(std::vector(action.args))) return true;
    Log::Error("wrong arguments for action {}", handler->first);
    return false;
}

bool Actions::Parse(const std::string& text, int& value) {
    return ParseNumber(text, value);
}

bool Actions::Parse(const std::string& text, float& value) {
    // from_chars also accepts "inf" and "nan", which are refused here.
    return ParseNumber(text, value) && std::isfinite(value);
}

bool Actions::Parse(const std::string& text, bool& value) {
    // Unreadable text also leaves `value` false, so only the result tells it from a real "false".
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool Actions::Parse(const std::string& text, std::string& value) {
    value = text;
    return true;
}

}  // namespace hm
