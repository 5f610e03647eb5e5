/*
 * Reads the command line, turns the languages and screens into variants, and hands the files to
 * RunScenarios, whose result becomes the exit code. Variants checks the names and sizes after the
 * parser is done, and reports a bad one with the parser's own kind of error.
 */
#include <CLI/CLI.hpp>

#include "scenario/runner.h"
#include "state/language/languages.h"

namespace {

/// Each language with each screen; "all" stands for every language the game speaks.
std::vector<hm::Variant> Variants(std::vector<std::string> languages, const std::vector<std::string>& screens) {
    // Only a lone `all` is expanded; beside other names it is checked as a name like them.
    if (languages == std::vector<std::string>{"all"}) {
        languages.clear();
        for (const hm::Language& language : hm::kLanguages) languages.emplace_back(language.name);
    }
    std::vector<hm::Screen> sizes;
    for (const std::string& screen : screens) {
        hm::Screen size;
        char excess = 0;
        // The extra %c catches leftovers: `1280x720` fills two fields, `1280x720p` three and
        // `1280` one, so only the first passes.
        if (std::sscanf(screen.c_str(), "%dx%d%c", &size.width, &size.height, &excess) != 2 || size.width < 1 ||
            size.height < 1) {
            throw CLI::ValidationError("--screens", screen + " is not a size such as 1280x720");
        }
        sizes.push_back(size);
    }
    // One list alone is enough: languages get a default Screen, and screens get the first language
    // of the table. With both empty there are no variants, and each file plays once as written.
    if (sizes.empty() && !languages.empty()) sizes.emplace_back();
    if (languages.empty() && !sizes.empty()) languages.emplace_back(hm::kLanguages[0].name);

    std::vector<hm::Variant> variants;
    for (const std::string& language : languages) {
        if (!hm::IsLanguage(language)) throw CLI::ValidationError("--languages", language + " is no language");
        // Two languages on two screens make four variants.
        for (const hm::Screen& size : sizes) variants.push_back({language, size});
    }
    return variants;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string shotsFolder = ".";
    std::vector<std::string> languages;
    std::vector<std::string> screens;

    CLI::App command("Plays scenarios against the real game, headless. See docs/scenarios.md.", "hearthmark-scenario");
    command.add_option("files", files, "The scenarios to play")->required()->type_name("FILE");
    command.add_option("--shots", shotsFolder, "Where screenshots go (default: the current folder)")
        ->type_name("FOLDER");
    command
        .add_option("--languages", languages,
                    "Play each file in each of these languages, such as GERMAN,ARABIC, or all; its screenshots go "
                    "to a folder of its own")
        ->delimiter(',')
        ->type_name("NAMES");
    command.add_option("--screens", screens, "Play each file on each of these screens, such as 1280x720,960x720")
        ->delimiter(',')
        ->type_name("SIZES");
    bool noShots = false;
    command.add_flag("--no-shots", noShots, "Check without drawing: every shot is left out");
    CLI11_PARSE(command, argc, argv);
    // An empty folder is what tells the steps to draw nothing, so this flag wins over --shots.
    if (noShots) shotsFolder.clear();

    try {
        // Variants is called inside the try, so that its ValidationError ends in command.exit like
        // any other bad option.
        return hm::RunScenarios(files, shotsFolder, stdout, Variants(languages, screens)) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::Error& error) {
        return command.exit(error);
    }
}
