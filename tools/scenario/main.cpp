#include <CLI/CLI.hpp>

#include "scenario/runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::string shotsFolder = ".";

    CLI::App command("Plays scenarios against the real game, headless. See docs/scenarios.md.", "hearthmark-scenario");
    command.add_option("files", files, "The scenarios to play")->required()->type_name("FILE");
    command.add_option("--shots", shotsFolder, "Where screenshots go (default: the current folder)")
        ->type_name("FOLDER");
    CLI11_PARSE(command, argc, argv);

    return hm::RunScenarios(files, shotsFolder, stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
