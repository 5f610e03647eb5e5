/*
 * Parses indented text into a tree of lines and looks definitions up by id, with inheritance.
 * ScriptFiles stores each file's text first and then splits it, so that the words and options of a
 * line are views into that text and cost no copies. ScriptIndex in turn holds pointers to those
 * lines, so the ScriptFiles must outlive both the index and the lines taken from it. Bad content
 * is thrown as a ContentError by Fail and stopped at LogContentError.
 */
#include "platform/model/script.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/content/asset_files.h"
#include "platform/content/content_error.h"
#include "platform/core/log.h"

namespace hm {
namespace {

// The carriage return is here so that files with Windows line ends read the same.
constexpr std::string_view kBlanks = " \t\r";
// Counts the definitions in a lineage, the one asked for included.
constexpr std::size_t kMaxAncestors = 16;

/// Adds the words and options of `text` to the line. A lone "#" begins a comment; "#7DB648" is a colour.
void ReadTokens(std::string_view text, ScriptLine& line) {
    for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        const std::size_t end = text.find_first_of(kBlanks, start);
        // For the last token `end` is npos; substr cuts the length to what is there, and the
        // search below then ends the loop.
        const std::string_view token = text.substr(start, end - start);
        if (token == "#") return;
        // The first "=" splits the token, so `a=b=c` has the key "a" and the value "b=c".
        if (const std::size_t equals = token.find('='); equals != token.npos) {
            // Since an empty value is refused, an empty result from Option can only mean that the
            // option is absent.
            if (equals + 1 == token.size()) line.Fail(token.substr(0, equals), "has no value");
            line.options.push_back({token.substr(0, equals), token.substr(equals + 1)});
        } else {
            line.words.push_back(token);
        }
        start = text.find_first_not_of(kBlanks, end);
    }
}

}  // namespace

std::string_view ScriptLine::Option(std::string_view key) const {
    // The first of two equal keys wins, so a "+" row cannot override an option given earlier.
    const auto found = std::ranges::find(options, key, &ScriptOption::key);
    return found == options.end() ? std::string_view() : found->value;
}

bool ScriptLine::HasWord(std::string_view word) const {
    return std::ranges::find(words, word) != words.end();
}

std::string_view ScriptLine::Word(std::size_t index, std::string_view field) const {
    if (index >= words.size()) Fail(field, "is missing");
    return words[index];
}

// Entries of `numbers` past the returned count keep what they held, so a caller can fill in
// defaults first. Infinity, NaN and an empty part such as in "1,,2" are refused.
std::size_t ScriptLine::Numbers(std::string_view field, std::string_view text, std::span<float> numbers) const {
    const char* at = text.data();
    const char* const end = at + text.size();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc() || !std::isfinite(numbers[i]) || (next != end && *next != ',')) {
            Fail(field, fmt::format("\"{}\" is not a number", text));
        }
        if (next == end) return i + 1;
        at = next + 1;
    }
    Fail(field, fmt::format("\"{}\" has more than {} numbers", text, numbers.size()));
}

float ScriptLine::Number(std::string_view field, std::string_view text) const {
    float value = 0.0f;
    // With room for a single float, "1,2" fails instead of losing its second part.
    Numbers(field, text, {&value, 1});
    return value;
}

void ScriptLine::Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(fmt::format("{}:{}: {}: {}", file, number, field, problem));
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        // Without another separator the part runs to the end. "a,,b" gives an empty middle part,
        // but "a," gives only "a" and an empty text gives nothing.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void ScriptIndex::Add(const ScriptLine& definition) {
    // A second definition of an id leaves the first in place and is itself reported.
    const auto [entry, added] = definitions_.emplace(definition.Word(0, "id"), &definition);
    if (added) return;
    const ScriptLine& first = *entry->second;
    definition.Fail(entry->first, fmt::format("is already defined at {}:{}", first.file, first.number));
}

const ScriptLine* ScriptIndex::Find(std::string_view id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : found->second;
}

std::vector<const ScriptLine*> ScriptIndex::Lineage(std::string_view id, const ScriptLine& user) const {
    std::vector<const ScriptLine*> lineage;
    // Climbs from the definition to its parents, putting each in front: for `b : a` the result is
    // a, b. An unknown id is blamed on the line that names it, at first `user` and then the child.
    for (const ScriptLine* child = &user; lineage.size() < kMaxAncestors;) {
        const ScriptLine* definition = Find(id);
        if (!definition) child->Fail(id, "is not defined");
        lineage.insert(lineage.begin(), definition);
        // The colon is a word of its own, so it needs blanks on both sides.
        if (definition->words.size() < 2 || definition->words[1] != ":") return lineage;
        id = definition->Word(2, "parent");
        child = definition;
    }
    // So many definitions without reaching one that has no parent counts as a cycle. back() is the
    // definition asked for.
    lineage.back()->Fail("parent", "the definition derives from itself");
}

std::vector<std::string> ScriptIndex::Ids() const {
    std::vector<std::string> ids;
    for (const auto& entry : definitions_) ids.emplace_back(entry.first);
    return ids;
}

void LogContentError(const std::function<void()>& work) {
    try {
        work();
    } catch (const ContentError& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}

void ScriptFiles::Load(AssetFiles& assets, std::string_view folder, std::string_view extension,
                       const std::function<void(const ScriptLine&)>& define) {
    for (const std::string& path : assets.List(folder, extension)) {
        // The outer call covers reading and parsing, so an error there skips the file. The inner
        // one covers a single definition, and the loop goes on after it.
        LogContentError([&] {
            for (const ScriptLine& line : Add(path, assets.Read(path))) LogContentError([&] { define(line); });
        });
    }
}

const std::vector<ScriptLine>& ScriptFiles::Add(std::string name, std::string text) {
    // The text must reach its final place before it is split, because the lines point into it. A
    // deque leaves its elements where they are when it grows at the end; a vector could move them.
    File& file = files_.emplace_back(File{std::move(name), std::move(text)});
    struct OpenLine {
        std::size_t indent;
        ScriptLine* line;
    };
    // The last line read and the lines that enclose it, with growing indents.
    std::vector<OpenLine> open;
    int number = 0;
    for (const std::string_view row : SplitList(file.text, '\n')) {
        // Counted before blank rows and comments are skipped, so that errors name the true row.
        ++number;
        const std::size_t indent = row.find_first_not_of(kBlanks);
        if (indent == row.npos || row[indent] == '#') continue;
        const std::size_t end = std::min(row.find_first_of(kBlanks, indent), row.size());
        ScriptLine line{file.name, number, row.substr(indent, end - indent)};
        // A "+" row adds to the last line read, whatever its own indent.
        if (line.keyword == "+" && !open.empty()) {
            ReadTokens(row.substr(end), *open.back().line);
            continue;
        }
        ReadTokens(row.substr(end), line);
        while (!open.empty() && open.back().indent >= indent) open.pop_back();
        // With indents 0, 2, 4, 2 the last row closes the second and third and becomes a child of
        // the first. Closing them first also matters because growing `siblings` may move its
        // lines, and by now no entry of `open` points at one of them.
        std::vector<ScriptLine>& siblings = open.empty() ? file.lines : open.back().line->children;
        open.push_back({indent, &siblings.emplace_back(std::move(line))});
    }
    return file.lines;
}

}  // namespace hm
