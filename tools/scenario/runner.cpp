/*
 * Plays scenario files and reports which of them failed. RunScenarios calls RunFile for each file
 * and variant; that parses the text, sets up a fresh game and gives the lines to RunLines, which
 * looks each step up in the three tables through RunStep. A step fails with an exception, to which
 * RunLines adds the line number, and the first failure ends that play but not the ones after it.
 */
#include "scenario/runner.h"

#include <algorithm>
#include <climits>

#include "app/folders.h"
#include "platform/content/asset_files.h"
#include "scenario/script.h"
#include "scenario/step.h"

namespace hm {
namespace {

// Counts the spaces, so the words must be parted by single ones, as they are in the step tables.
std::size_t CountWords(std::string_view text) {
    return text.empty() ? 0 : 1 + static_cast<std::size_t>(std::ranges::count(text, ' '));
}

// Reads the permitted number of arguments from the usage text. `KEY VALUE [MAX]` has three words,
// one of them in brackets, so two or three fit; `NAME ...` takes one or more.
bool Takes(const Step& step, std::size_t count) {
    const std::size_t words = CountWords(step.arguments);
    if (step.arguments.ends_with("...")) return count + 1 >= words;
    return count <= words && count + static_cast<std::size_t>(std::ranges::count(step.arguments, '[')) >= words;
}

void RunStep(std::span<const std::string> words, GameDriver& game, const std::string& shotsFolder) {
    const std::string twoWords = words.size() > 1 ? words[0] + ' ' + words[1] : words[0];
    std::string usage;
    for (const std::span<const Step> table : {SetupSteps(), PlaySteps(), ExpectSteps()}) {
        for (const Step& step : table) {
            if (step.name != words[0] && step.name != twoWords) continue;
            // The name's own words are cut off. A quoted \"expect layout\" is a single word that
            // matches a name of two, so the min keeps subspan within its bounds.
            const auto args = words.subspan(std::min(CountWords(step.name), words.size()));
            if (Takes(step, args.size())) return step.run({game, args, shotsFolder});
            // Rows that fit by name but not by number are collected: `drag A` reports `usage: drag
            // NAME NAME or drag X Y X Y`.
            usage += fmt::format("{} {} {}", usage.empty() ? "usage:" : " or", step.name, step.arguments);
        }
    }
    throw DriverError("{}", usage.empty() ? "unknown step: " + twoWords : usage);
}

void RunLines(const std::vector<ScenarioLine>& lines, GameDriver& game, const std::string& shotsFolder) {
    for (const ScenarioLine& line : lines) {
        try {
            if (line.words[0] == "repeat") {
                // The count has index 1 because this call holds the whole line, `repeat` included.
                // It is checked only when the play gets here.
                const int rounds = StepCall{game, line.words, shotsFolder}.Int(1, 1, INT_MAX);
                for (int round = 0; round < rounds; ++round) RunLines(line.body, game, shotsFolder);
            } else {
                RunStep(line.words, game, shotsFolder);
            }
        } catch (const ScriptError&) {
            // A line inside a `repeat` already carries its own number. The clause below would
            // replace it with that of the `repeat`.
            throw;
        } catch (const std::exception& error) {
            throw ScriptError(line.number, error.what());
        }
    }
}

std::vector<ScenarioLine> ParseSteps(std::string_view text) {
    std::vector<ScenarioLine> lines = ParseScript(text);
    // Without this, a file of nothing but comments would pass.
    if (lines.empty()) throw ScriptError(1, "the file has no steps");
    return lines;
}

void RunFile(const std::string& file, const std::string& shotsFolder, AssetFiles& assets, const Variant* variant) {
    const auto text = ReadWholeFile(file);
    if (!text) throw ScriptError(1, "the file cannot be read");
    const std::vector<ScenarioLine> lines = ParseSteps(*text);

    GameDriver game(assets);
    if (variant) {
        game.saves().Set(keys::DilSecenegi, variant->language);
        game.screen = variant->screen;
    }
    RunLines(lines, game, shotsFolder);
    // Closing is part of the play too: it must log no error.
    if (game.running()) RunLines({{lines.back().number, {"quit"}}}, game, shotsFolder);
}

}  // namespace

void PlayScript(std::string_view text, GameDriver& game, const std::string& shotsFolder) {
    RunLines(ParseSteps(text), game, shotsFolder);
}

std::string Variant::name() const {
    return fmt::format("{}-{}x{}", language, screen.width, screen.height);
}

bool RunScenarios(const std::vector<std::string>& files, const std::string& shotsFolder, std::FILE* report,
                  const std::vector<Variant>& variants) {
    // The assets are shared by all plays, while RunFile makes a new game for each.
    AssetFiles assets(FindAssetFolders());
    std::size_t played = 0;
    std::size_t failed = 0;
    const auto play = [&](const std::string& file, const Variant* variant) {
        ++played;
        try {
            // Variants play the same file, so their screenshots need folders of their own, such as
            // `shots/GERMAN-1280x720`. An empty folder stays empty, as adding a name to it would
            // turn drawing on.
            const bool ownFolder = variant && !shotsFolder.empty();
            RunFile(file, ownFolder ? fmt::format("{}/{}", shotsFolder, variant->name()) : shotsFolder, assets,
                    variant);
        } catch (const ScriptError& error) {
            ++failed;
            fmt::print(report, "{}{}:{}: {}\n", file, variant ? " (" + variant->name() + ")" : "", error.line,
                       error.what());
            std::fflush(report);
        }
    };
    for (const std::string& file : files) {
        if (variants.empty()) play(file, nullptr);
        for (const Variant& variant : variants) play(file, &variant);
    }
    fmt::print(report, "{} passed, {} failed\n", played - failed, failed);
    return failed == 0;
}

}  // namespace hm
