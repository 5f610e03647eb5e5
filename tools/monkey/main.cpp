/*
 * Plays one run for each requested beginning and reports how it went. A run gets a fresh
 * GameDriver and Monkey, both seeded with the same number, while the asset files are shared
 * between the runs. An exception fails its own run but not the ones after it, and the exit code
 * tells whether any failed.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/folders.h"
#include "monkey/monkey.h"
#include "platform/content/asset_files.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    double minutes = 10;
    std::vector<std::string> beginnings = {"new", "mid", "end"};

    CLI::App command("Plays the game headless with random gestures and checks that nothing breaks.",
                     "hearthmark-monkey");
    command.add_option("--seed", seed, "The first seed; each beginning takes the next (default: 1)");
    command.add_option("--minutes", minutes, "Simulated minutes for each beginning (default: 10)");
    command.add_option("--from", beginnings, "Where to begin: new, mid, end (default: all three)")
        ->check(CLI::IsMember({"new", "mid", "end"}));
    bool verbose = false;
    command.add_flag("--verbose", verbose, "Print every gesture");
    // Returns from main by itself after a help request or an argument that does not parse.
    CLI11_PARSE(command, argc, argv);

    hm::AssetFiles assets(hm::FindAssetFolders());
    bool failed = false;
    for (const std::string& name : beginnings) {
        const hm::Beginning beginning = name == "new"   ? hm::Beginning::NewPlayer
                                        : name == "mid" ? hm::Beginning::MidGame
                                                        : hm::Beginning::EndGame;
        hm::GameDriver game(assets);
        game.random = hm::Random(seed);
        // Each seed plays on one of the shapes of screen that the game is laid out for: 16:9, 20:9 and 4:3.
        constexpr hm::Screen kScreens[] = {{1280, 720}, {1600, 720}, {960, 720}};
        // Seed 1 gives 1600x720, seed 2 gives 960x720 and seed 3 gives 1280x720. It must be set
        // before Play, since the screen is read at launch.
        game.screen = kScreens[seed % std::size(kScreens)];
        hm::Monkey monkey(game, seed);
        monkey.verbose = verbose;
        try {
            monkey.Prepare(beginning);
            monkey.Play(minutes * 60);
            fmt::print("{} (seed {}, {}x{}): {} gestures, {} restarts, {} days begun, reached day {}{}, all well\n",
                       name, seed, game.screen.width, game.screen.height, monkey.gestures(), monkey.restarts(),
                       monkey.daysProved(), game.saves().Get(hm::keys::dayNo),
                       game.saves().Get(hm::keys::EgitimTamamlandiMi) ? "" : " still in the tutorial");
        } catch (const std::exception& error) {
            fmt::print("{} (seed {}, {}x{}): {}\n", name, seed, game.screen.width, game.screen.height, error.what());
            failed = true;
        }
        std::fflush(stdout);
        // Counts up after a failure too, so a run can be repeated alone: the third of a default
        // call is `--from end --seed 3`.
        ++seed;
    }
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
