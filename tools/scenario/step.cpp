/*
 * Reads the words of a step as numbers, times, actions and key values for the step tables. Every
 * reader takes the whole word or refuses it, and the StepCall methods refuse by throwing
 * DriverError with the word in the message. The index must lie within the arguments, which the
 * runner has counted beforehand.
 */
#include "scenario/step.h"

#include <charconv>
#include <cmath>

namespace hm {
namespace {

constexpr double kLongestTime = 1e10;

template <class T>
std::optional<T> Parse(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A number followed by anything else is refused: in `12px` the reading stops at `p`, short of
    // the word's end. So is one too large for the type.
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<double> ParseNumber(std::string_view word) {
    const auto number = Parse<double>(word);
    // from_chars also accepts `inf` and `nan`, which would slip through or upset later
    // comparisons.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int StepCall::Int(std::size_t index, int lowest, int highest) const {
    const auto value = Parse<int>(args[index]);
    if (!value || *value < lowest || *value > highest) {
        throw DriverError("{} is not a whole number from {} to {}", args[index], lowest, highest);
    }
    return *value;
}

double StepCall::Number(std::size_t index) const {
    const auto value = ParseNumber(args[index]);
    if (!value) throw DriverError("{} is not a number", args[index]);
    return *value;
}

double StepCall::Seconds(std::size_t index) const {
    const double seconds = Number(index);
    if (seconds < 0 || seconds > kLongestTime) throw DriverError("{} is not a length of time", args[index]);
    return seconds;
}

Action StepCall::ToAction() const {
    // Needs at least one word, which the `...` rows ensure: `ACTION ...` does not take an empty
    // list.
    Action action(args[0]);
    action.args.assign(args.begin() + 1, args.end());
    return action;
}

const KeyInfo& RequireKey(std::string_view name) {
    const KeyInfo* key = FindKey(name);
    if (!key) throw DriverError("there is no key {}", name);
    return *key;
}

// The type of the key's fallback decides how the word is read. A text key takes any word, a flag
// takes true, false, 1 or 0, and a whole-number key refuses `3.0`, which a float key accepts. A
// word that fits none of these reaches the throw at the end.
PreferenceValue ParseKeyValue(const KeyInfo& key, const std::string& word) {
    if (std::holds_alternative<std::string>(key.fallback)) return word;
    if (std::holds_alternative<bool>(key.fallback)) {
        if (word == "true" || word == "1") return true;
        if (word == "false" || word == "0") return false;
    } else if (std::holds_alternative<int>(key.fallback)) {
        if (const auto value = Parse<int>(word)) return *value;
    } else if (const auto value = Parse<float>(word)) {
        return *value;
    }
    throw DriverError("{} is not of the type that the key {} holds", word, key.name);
}

}  // namespace hm
