#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hm {

class AssetFiles;

/// `key=value` on a line.
struct ScriptOption {
    std::string_view key;
    std::string_view value;
};

/// One line of a model or animation file, `keyword word... key=value...`, with the lines indented below it.
struct ScriptLine {
    std::string_view file;
    int number = 0;
    std::string_view keyword;
    std::vector<std::string_view> words;
    std::vector<ScriptOption> options;
    std::vector<ScriptLine> children;

    /// The value of an option; empty when the line does not have it.
    std::string_view Option(std::string_view key) const;
    bool HasWord(std::string_view word) const;
    /// The word at `index`, which must be there; `field` is what an error calls it.
    std::string_view Word(std::size_t index, std::string_view field) const;
    /// Reads "1,2,3" into `numbers` and returns how many there were.
    std::size_t Numbers(std::string_view field, std::string_view text, std::span<float> numbers) const;
    float Number(std::string_view field, std::string_view text) const;

    /// Throws a ContentError that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
};

/// The parts of "a,b,c".
std::vector<std::string_view> SplitList(std::string_view text, char separator = ',');

/// The definitions of one kind, such as the models or the clips, by id. Each begins `kind id` or `kind id : parent`.
class ScriptIndex {
public:
    void Add(const ScriptLine& definition);
    const ScriptLine* Find(std::string_view id) const;
    /// The definition of `id`, which `user` refers to, after its ancestors.
    std::vector<const ScriptLine*> Lineage(std::string_view id, const ScriptLine& user) const;
    /// In alphabetical order.
    std::vector<std::string> Ids() const;

private:
    std::map<std::string_view, const ScriptLine*> definitions_;
};

/// Runs `work` and logs the ContentError that it may throw.
void LogContentError(const std::function<void()>& work);

/// Keeps the text of model or animation files and the lines that point into it.
class ScriptFiles {
public:
    /// Reads the files below `folder` and hands each line that is not indented to `define`. The lines live as long
    /// as this object. A ContentError is logged and costs only the file or the definition that has it.
    void Load(AssetFiles& assets, std::string_view folder, std::string_view extension,
              const std::function<void(const ScriptLine&)>& define);

private:
    const std::vector<ScriptLine>& Add(std::string name, std::string text);

    struct File {
        std::string name;
        std::string text;
        std::vector<ScriptLine> lines;
    };
    std::deque<File> files_;
};

}  // namespace hm
