// Plays many days with a scripted player over several seeds and prints how the game's difficulty runs. For tuning
// the stats in assets/stats: see docs/balance.md.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <map>

#include "app/folders.h"
#include "balance/scripted_player.h"
#include "platform/content/asset_files.h"

namespace {

// These defaults hold for whatever the command line leaves out. An empty failureShot means that no
// picture is drawn.
struct Options {
    std::vector<unsigned> seeds{1, 2, 3};
    int days = 50;
    int attempts = 150;
    bool idle = false;
    bool fast = false;
    bool hunt = false;
    bool quiet = false;
    std::string failureShot;
};

/// Plays one seed until the given day is reached or the attempts run out, and gives every day that was fought.
std::vector<hm::DayRecord> PlaySeed(hm::AssetFiles& assets, unsigned seed, const Options& options) {
    hm::GameDriver game(assets);
    // The seed is set before the start, so that what the start itself draws also follows from it.
    game.random = hm::Random(seed);
    game.GiveConsent();
    game.saves().Set(hm::keys::EgitimTamamlandiMi, 1);
    game.Start();
    hm::ScriptedPlayer player(game, options.idle ? hm::Spending::None : hm::Spending::Sensible, options.fast);
    std::vector<hm::DayRecord> days;
    int monsterDay = 0;
    // Lost battles count as attempts too. With days at 50 the loop still runs while the saved day
    // is 50, so that day is fought as well.
    while (static_cast<int>(days.size()) < options.attempts && game.saves().Get(hm::keys::dayNo) <= options.days) {
        try {
            days.push_back(player.PlayDay());
        } catch (const hm::DriverError&) {
            // The picture has to be taken here, since the game is destroyed once the exception
            // leaves this function.
            if (!options.failureShot.empty()) game.Shot(options.failureShot);
            throw;
        }
        const hm::DayRecord& day = days.back();
        if (!options.quiet) {
            fmt::print(
                "seed {:>2}  day {:>3}  {:<7} {}*  {:>5.0f} s  gate {:>5}/{:<5}  level {:>3}  wall {:>3}  "
                "troops {:>4}  heroes {:>2}  gold {:>7}  gems {:>5}\n",
                seed, day.day, day.won ? "won" : "lost", day.stars, day.seconds, day.gateLeft, day.gateMax, day.level,
                day.wall, day.troopLevelSum, day.heroes, day.gold, day.gems);
            // Shows the line at once even when the output goes to a file or pipe, where it would
            // otherwise wait in a buffer.
            std::fflush(stdout);
        }
        // From the third day on, one try at the first monster after each day, until it falls.
        if (options.hunt && !monsterDay && game.saves().Get(hm::keys::dayNo) > 3 && player.HuntFirstMonster()) {
            // The day also serves as the mark that the hunt is over: once it is not zero, the
            // condition above stops further tries.
            monsterDay = game.saves().Get(hm::keys::dayNo);
            fmt::print("seed {:>2}  the first monster is beaten before day {}\n", seed, monsterDay);
        }
    }
    game.Quit();
    return days;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Plays days with a scripted player and prints the difficulty curve.", "hearthmark-balance");
    command.add_option("--seeds", options.seeds, "The seeds to play")->delimiter(',');
    command.add_option("--days", options.days, "Play until this day is reached")->check(CLI::Range(1, 10000));
    command.add_option("--attempts", options.attempts, "Give up after this many battles")->check(CLI::Range(1, 10000));
    command.add_flag("--idle", options.idle, "A player who never upgrades anything");
    command.add_flag("--hunt", options.hunt, "Also hunt the first monster after each day until it falls");
    command.add_flag("--fast", options.fast, "Play at one and a half times the speed");
    command.add_flag("--quiet", options.quiet, "Print only the summary");
    command.add_option("--failure-shot", options.failureShot, "Where to draw the screen when the player is stuck");
    // On a wrong option or a request for help, this macro prints the message and returns from
    // main.
    CLI11_PARSE(command, argc, argv);

    // Loaded once and declared outside the loop, so the assets outlive the games that use them.
    hm::AssetFiles assets(hm::FindAssetFolders());
    // A map keeps the days in rising order for the last table. Attempts at the same day, within a
    // seed or across seeds, land in one entry.
    std::map<int, std::vector<hm::DayRecord>> byDay;

    std::vector<std::string> summary;
    for (const unsigned seed : options.seeds) {
        try {
            const auto days = PlaySeed(assets, seed, options);
            int losses = 0;
            int firstLoss = 0;
            for (const hm::DayRecord& day : days) {
                byDay[day.day].push_back(day);
                // The counter goes up on lost days alone and equals 1 just once, at the first of
                // them. A first loss of 0 in the table means that the seed lost no battle.
                if (!day.won && ++losses == 1) firstLoss = day.day;
            }
            summary.push_back(fmt::format("{:>5} {:>10} {:>7} {:>10} {:>12}", seed, days.size() - losses, losses,
                                          days.empty() ? 0 : days.back().day, firstLoss));
        } catch (const std::exception& error) {
            fmt::print(stderr, "seed {}: {}\n", seed, error.what());
            // One failed seed ends the whole run before the tables are printed, so means are not
            // taken over part of the seeds.
            return EXIT_FAILURE;
        }
    }
    fmt::print("\n{:>5} {:>10} {:>7} {:>10} {:>12}\n", "seed", "days won", "losses", "last day", "first loss");
    for (const std::string& line : summary) fmt::print("{}\n", line);
    fmt::print("\n{:>5} {:>9} {:>11} {:>12}\n", "day", "attempts", "mean secs", "mean gate %");
    for (const auto& [day, records] : byDay) {
        double seconds = 0;
        double gate = 0;
        for (const hm::DayRecord& record : records) {
            seconds += record.seconds;
            // The share is worked out per battle and then averaged, so a large gate weighs no more
            // than a small one: 300 of 1200 adds 25. A gate without a maximum adds 0, which avoids
            // a division by zero.
            gate += record.gateMax > 0 ? 100.0 * record.gateLeft / record.gateMax : 0;
        }
        // This cannot be zero, since an entry is created only when a record is put into it.
        const auto count = static_cast<double>(records.size());
        fmt::print("{:>5} {:>9} {:>11.0f} {:>12.0f}\n", day, records.size(), seconds / count, gate / count);
    }
    return EXIT_SUCCESS;
}
