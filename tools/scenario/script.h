#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

/// One step of a scenario, split into words.
struct ScenarioLine {
    int number = 0;
    std::vector<std::string> words;
    /// For a `repeat`, the steps up to its `end`.
    std::vector<ScenarioLine> body;
};

/// A line of a scenario that cannot be read or that failed.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& reason) : std::runtime_error(reason), line(line) {}

    int line;
};

/// Reads a scenario: one step a line, `#` comments, texts in double quotes. Throws ScriptError.
std::vector<ScenarioLine> ParseScript(std::string_view text);

}  // namespace hm
