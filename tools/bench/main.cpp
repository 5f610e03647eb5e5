/*
 * Reads the command line and runs either the upload benchmark or the game's measures. An exception
 * from the measures becomes a message on stderr and a failure code, which RunGameBench and
 * MeasureLaunches rely on when they start this program for a single part.
 */
#include <benchmark/benchmark.h>

#include <CLI/CLI.hpp>

#include "game_bench.h"

int main(int argc, char** argv) {
    hm::GameBenchOptions options;
    bool upload = false;

    CLI::App command(
        "Measures the game's frames, launch, memory and size, or the account service's uploads. "
        "See docs/performance.md.",
        "hearthmark-bench");
    command.add_flag("--quick", options.quick, "Only see that every measure runs; its figures mean nothing");
    command.add_option("--minutes", options.minutes, "How long the run that watches the memory plays (default: 60)")
        ->check(CLI::Range(0.1, 1e4).description(""))
        ->type_name("MINUTES");
    command.add_option("--shots", options.shotsFolder, "Save a picture of each measured state in that folder")
        ->type_name("FOLDER");
    // An empty group keeps both options out of the help text.
    command.add_option("--part", options.part)->group("");  // How the benchmark starts its own measures.
    command.add_option("--saved", options.savedFolder)->group("");
    command.add_flag("--upload", upload, "Measure how many uploads a second the account service takes instead");
    // This macro returns from main by itself after the help or a wrong option.
    CLI11_PARSE(command, argc, argv);

    if (upload) {
        // Passes on the program's name alone, so the library does not see `--upload`.
        int benchmarkArgc = 1;
        benchmark::Initialize(&benchmarkArgc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return EXIT_SUCCESS;
    }
    try {
        hm::RunGameBench(options, stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hearthmark-bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
