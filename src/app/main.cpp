/*
 * Reads the command line into the launch options and starts the game with them.
 */
#include <CLI/CLI.hpp>
#include <utility>

#include "app/desktop_game.h"
#include "cloud/url.h"

int main(int argc, char** argv) {
    hm::LaunchOptions options;
    // The two numbers come from one option, so they are parsed into a pair that starts with the
    // window's defaults.
    std::pair size{options.window.width, options.window.height};

    CLI::App command("Hearthmark: defend your castle and build a kingdom.", "hearthmark");
    command.set_version_flag("--version", "Hearthmark " HEARTHMARK_VERSION);
    command.add_option("--data-dir", options.dataFolder, "Where to save (default: ~/.local/share/hearthmark)")
        ->type_name("FOLDER");
    command
        .add_option("--cloud-url", options.cloudUrl,
                    "A hearthmark-cloud server (default: accounts stay on this device)")
        ->check(hm::cloud::ServiceAddressProblem)
        ->type_name("URL");
    command.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    // `1920x1080` is split at the x, and each number must lie between 360 and 8192.
    command.add_option("--size", size, "The window's size (default: 1280x720)")
        ->delimiter('x')
        ->check(CLI::Range(360, 8192).description(""))
        ->type_name("WIDTHxHEIGHT");
    command.add_flag("--error-dialog", options.errorDialog,
                     "Show a fatal error in a dialog as well as on the terminal");
    // Returns from main here after `--help`, `--version` or a bad argument, so no window opens for
    // those.
    CLI11_PARSE(command, argc, argv);

    // Copied back after parsing, as the pair is separate from the options.
    std::tie(options.window.width, options.window.height) = size;
    return hm::RunDesktopGame(options);
}
