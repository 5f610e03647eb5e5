/*
 * Turns the text of a scenario into a tree of lines. ParseScript cuts the text at line breaks,
 * SplitWords cuts a line into words, and a stack of open `repeat` lines collects the steps up to
 * the matching `end`. Whether a step exists is not checked here.
 */
#include "scenario/script.h"

#include <algorithm>
#include <utility>

namespace hm {
namespace {

// The carriage return counts as space, so that files with Windows line ends read the same.
constexpr std::string_view kSpace = " \t\r";

/// Takes a text from just after its opening quote.
std::string TakeQuoted(std::string_view& rest, int line) {
    std::string text;
    for (std::size_t at = 0; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        const bool escaped = rest[at] == '\\' && at + 1 < rest.size();
        if (escaped) ++at;
        // A backslash keeps the next character as it is, which allows a quote inside a text; only
        // `\n` becomes a line break.
        text += escaped && rest[at] == 'n' ? '\n' : rest[at];
    }
    throw ScriptError(line, "the closing quote is missing");
}

std::vector<std::string> SplitWords(std::string_view rest, int line) {
    std::vector<std::string> words;
    while (true) {
        rest.remove_prefix(std::min(rest.find_first_not_of(kSpace), rest.size()));
        if (rest.empty() || rest.front() == '#') return words;
        if (rest.front() == '"') {
            rest.remove_prefix(1);
            words.push_back(TakeQuoted(rest, line));
        } else {
            // A bare word ends at a space or a `#`, whichever comes first: `wait 2#x` gives `wait`
            // and `2`. It has at least one character, so the loop moves on.
            words.emplace_back(rest.substr(0, std::min(rest.find_first_of(kSpace), rest.find('#'))));
            rest.remove_prefix(words.back().size());
        }
    }
}

}  // namespace

std::vector<ScenarioLine> ParseScript(std::string_view text) {
    std::vector<ScenarioLine> open(1);  // The whole script, then each `repeat` that still lacks its `end`.
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view source = text.substr(0, text.find('\n'));
        // The last line may lack its line break, hence the min.
        text.remove_prefix(std::min(source.size() + 1, text.size()));

        ScenarioLine line{number, SplitWords(source, number)};
        if (line.words.empty()) continue;
        if (line.words[0] == "repeat") {
            if (line.words.size() != 2) throw ScriptError(number, "usage: repeat COUNT");
            open.push_back(std::move(line));
            continue;
        }
        if (line.words[0] == "end") {
            if (open.size() == 1) throw ScriptError(number, "this end has no repeat");
            // The finished `repeat` takes the place of its `end` and joins the body around it,
            // keeping its own line number.
            line = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(line));
    }
    if (open.size() > 1) throw ScriptError(open.back().number, "this repeat has no end");
    return std::move(open.front().body);
}

}  // namespace hm
