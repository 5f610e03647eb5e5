/*
 * Measures launch time, frame times, memory and installed size, and prints them as tables. With no
 * part named, RunGameBench times launches of this same program, starts it again for the frames,
 * settings and memory parts, and ends with the install. The frame measures play script steps in a
 * Session to reach a state and only then attach a FrameRecorder, so the way there is not timed. A
 * failed step or child process ends the run with an exception.
 */
#include "game_bench.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "app/display.h"
#include "app/folders.h"
#include "battle/battle_state.h"
#include "bench_states.h"
#include "driver/game_driver.h"
#include "frame_times.h"
#include "platform/content/asset_files.h"
#include "platform/platform.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "scenario/runner.h"
#include "scenario/script.h"
#include "state/game_manager.h"
#include "state/scenes.h"

namespace hm {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMebibyte = 1024.0 * 1024.0;

double SecondsSince(Clock::time_point begun) {
    return std::chrono::duration<double>(Clock::now() - begun).count();
}

/// How long each measure plays, in simulated seconds where not said otherwise.
struct Lengths {
    int battleVolleys;
    int kingdomTours;
    double kingdomRest;
    int toursPerSetting;
    int launches;
    /// How often the long run looks at the memory.
    double memorySampleEvery;
    /// One frame in this many is drawn and timed.
    int drawEvery;
};

// The values follow the order of the fields: a full run plays 4 volleys and 4 tours, rests 8 s,
// makes 2 tours per setting and 5 launches, reads the memory every 60 s and draws every frame. A
// new field needs its place in both lists.
constexpr Lengths kFull{4, 4, 8, 2, 5, 60, 1};
constexpr Lengths kQuick{1, 1, 2, 1, 1, 5, 25};

/// This process's resident memory, now and at its highest, and what of its heap is in use, in MiB.
struct Memory {
    double resident = 0;
    double peak = 0;
    double heapInUse = 0;
};

// Adds the blocks that malloc maps on their own (`hblkhd`) to those in its arenas (`uordblks`),
// since the second figure leaves out the first. A value that the status file does not give stays
// 0.
Memory ReadMemory() {
    const struct mallinfo2 heap = mallinfo2();
    Memory memory{.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes "VmRSS:   204800 kB"; stod skips the blanks and stops at the unit,
        // which gives 200 MiB. It is a lambda so that only the two matching lines are parsed: stod
        // throws on a line whose value is text.
        const auto kibibytes = [&] { return std::stod(line.substr(line.find(':') + 1)) * 1024 / kMebibyte; };
        if (line.starts_with("VmRSS:")) memory.resident = kibibytes();
        if (line.starts_with("VmHWM:")) memory.peak = kibibytes();
    }
    return memory;
}

/// One table of the report.
class Table {
public:
    // Prints the title, the column names and a line of dashes at once. The column names must be
    // stored first, because Row takes its widths from them.
    Table(std::FILE* output, std::string title, std::vector<std::string> columns)
        : output_(output), columns_(std::move(columns)) {
        fmt::print(output_, "\n{}\n", title);
        Row(columns_);
        std::vector<std::string> rules;
        for (const std::string& column : columns_) rules.emplace_back(Width(column), '-');
        Row(rules);
    }

    void Row(const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t at = 0; at < cells.size(); ++at) {
            // A cell beyond the last column keeps its own length. The widths are minimums, so a
            // long text in the last column runs on instead of being cut.
            const std::size_t width = at < columns_.size() ? Width(columns_[at]) : cells[at].size();
            line += at == 0 ? fmt::format("{:<{}}", cells[at], width) : fmt::format("  {:>{}}", cells[at], width);
        }
        fmt::print(output_, "{}\n", line);
        // Shows each row as soon as it is measured, and leaves nothing in the buffer to be printed
        // after the output of a child process.
        std::fflush(output_);
    }

private:
    std::size_t Width(const std::string& column) const {
        // The first column is recognised by its address, so `column` must be an element of
        // `columns_` itself; a copy of the first name would get the narrow width. The first column
        // is at least 24 wide and the others at least 9.
        return std::max<std::size_t>(column.size(), &column == &columns_.front() ? 24 : 9);
    }

    std::FILE* output_;
    std::vector<std::string> columns_;
};

std::string Milliseconds(double seconds) {
    return fmt::format("{:.2f}", seconds * 1000);
}

// The cells stand in the order of the column names in MeasureFrames and in `kSettingColumns`; a
// change here must be made in both.
std::vector<std::string> FrameRow(const std::string& what, const FrameTimes& times, const std::string& extra = "") {
    return {what,
            fmt::format("{}", times.count()),
            Milliseconds(times.FrameQuantile(0.5)),
            Milliseconds(times.FrameQuantile(0.99)),
            Milliseconds(times.StepQuantile(0.5)),
            Milliseconds(times.StepQuantile(0.99)),
            Milliseconds(times.ProcessorQuantile(0.5)),
            extra};
}

/// A game of its own, with its content loaded anew, as a launch would.
struct Session {
    // The game is built from `assets`, so that member must stay declared before it: members are
    // constructed in the order of declaration and destroyed in reverse.
    Session() : assets(FindAssetFolders()), game(assets) {}

    GameManager& gm() { return *game.Find("GameManager").Get<GameManager>(); }
    void Play(std::string_view steps) {
        try {
            PlayScript(steps, game, ".");
        } catch (const ScriptError& error) {
            // Puts the line number and the steps into the message, since main prints nothing but
            // the message, and a number alone would not say which script it belongs to.
            throw std::runtime_error(fmt::format("line {} of these steps: {}\n{}", error.line, error.what(), steps));
        }
    }

    AssetFiles assets;
    GameDriver game;
};

/// Sets the two picture settings through the options' own actions.
void ChooseGraphics(GameDriver& game, int quality, float resolution) {
    // Goes down the whole range first, so the result does not depend on the setting before. This
    // counts on a decrease at the lowest quality changing nothing.
    for (int step = GraphicsSettings::kLowestQuality; step < GraphicsSettings::kHighestQuality; ++step) {
        game.Do("btnQualityLevelDecrease_OnClick");
        game.Do("btnResolutionDecrease_OnClick");
    }
    for (int step = 0; step < quality; ++step) game.Do("btnQualityLevelIncrease_OnClick");
    // Adding 0.1f again and again drifts a little. With a target of 0.8, a factor that has come to
    // 0.79999 is not below 0.79, so the margin prevents one tap too many.
    for (float factor = GraphicsSettings::kLowestResolution; factor < resolution - 0.01f; factor += 0.1f) {
        game.Do("btnResolutionIncrease_OnClick");
    }
}

void Shot(const GameBenchOptions& options, GameDriver& game, const std::string& name) {
    if (!options.shotsFolder.empty()) game.Shot(options.shotsFolder + "/" + name);
}

// Counts the entries that convert to true, so an empty place in a list adds nothing.
template <class Units>
int CountAlive(const Units& units) {
    return static_cast<int>(std::ranges::count_if(units, [](const auto& unit) { return bool(unit); }));
}

void MeasureFrames(const GameBenchOptions& options, const Lengths& lengths, std::FILE* output) {
    Table table(output, "Frames at 1280 x 720, quality 3, resolution 0.8, drawn in software (ms)",
                {"state", "frames", "median", "p99", "step med", "step p99", "cpu med", "what it shows"});
    {
        // The block ends this game before the kingdom's is loaded. In each block the recorder is
        // declared after its session, so it goes first and can still take its callback off the
        // game.
        Session battle;
        battle.Play(bench_states::kBusiestBattle);
        FrameRecorder recorder(battle.game, lengths.drawEvery);
        int enemies = 0;
        int friends = 0;
        for (int volley = 0; volley < lengths.battleVolleys; ++volley) {
            battle.Play(bench_states::kBattleVolley);
            // The units are counted once after each volley, while the triangles are compared at
            // every recorded frame, so the two maxima in the row may come from different moments.
            const BattleState& state = *battle.gm().battle;
            enemies = std::max(enemies, CountAlive(state.EnemyCharacterList));
            friends = std::max(friends, CountAlive(state.FriendlyCharacterList) + CountAlive(state.meleeHeroes) +
                                            CountAlive(state.rangedHeroes));
        }
        table.Row(FrameRow(
            "busiest battle", recorder.times,
            fmt::format("{} foes, {} friends, {}k triangles", enemies, friends, recorder.mostTriangles / 1000)));
        Shot(options, battle.game, "bench_battle.png");
    }
    {
        Session kingdom;
        kingdom.Play(bench_states::kKingdom);
        FrameRecorder recorder(kingdom.game, lengths.drawEvery);
        kingdom.game.Wait(lengths.kingdomRest);
        table.Row(FrameRow("kingdom, camera resting", recorder.times,
                           fmt::format("{}k triangles: figures, particles", recorder.mostTriangles / 1000)));
        Shot(options, kingdom.game, "bench_kingdom.png");

        // The same recorder goes on with the camera moving; without this reset the second row
        // would mix in the frames at rest.
        recorder.times = {};
        recorder.mostTriangles = 0;
        for (int tour = 0; tour < lengths.kingdomTours; ++tour) kingdom.Play(bench_states::kKingdomTour);
        table.Row(FrameRow("kingdom, camera moving", recorder.times,
                           fmt::format("{}k triangles: scenery redrawn", recorder.mostTriangles / 1000)));
    }
}

/// Each quality level at the default resolution, then the lowest and the highest resolution at the default quality.
std::vector<std::pair<int, float>> PictureSettings() {
    std::vector<std::pair<int, float>> settings;
    for (int quality = GraphicsSettings::kLowestQuality; quality <= GraphicsSettings::kHighestQuality; ++quality) {
        // The defaults are read from a fresh GraphicsSettings, so the list follows them when they
        // change.
        settings.emplace_back(quality, GraphicsSettings().resolutionFactor);
    }
    for (const float resolution : {GraphicsSettings::kLowestResolution, GraphicsSettings::kHighestResolution}) {
        settings.emplace_back(GraphicsSettings().qualityLevel, resolution);
    }
    return settings;
}

std::vector<std::string> SettingRow(const std::pair<int, float>& setting, const FrameRecorder& recorder) {
    return FrameRow(fmt::format("{}, {:.1f}", setting.first, setting.second), recorder.times,
                    fmt::format("{}k", recorder.mostTriangles / 1000));
}

const std::vector<std::string> kSettingColumns = {
    "quality, resolution", "frames", "median", "p99", "step med", "step p99", "cpu med", "most triangles"};

void MeasureSettings(const Lengths& lengths, std::FILE* output) {
    {
        Table table(output, "The kingdom with a moving camera at each picture setting (ms)", kSettingColumns);
        Session kingdom;
        kingdom.Play(bench_states::kKingdom);
        // One kingdom serves all the settings, as a tour can be repeated in it. The recorder is
        // new for each, so it starts empty, and its untimed first picture is already drawn with
        // the new setting.
        for (const auto& [quality, resolution] : PictureSettings()) {
            ChooseGraphics(kingdom.game, quality, resolution);
            FrameRecorder recorder(kingdom.game, lengths.drawEvery);
            for (int tour = 0; tour < lengths.toursPerSetting; ++tour) kingdom.Play(bench_states::kKingdomTour);
            table.Row(SettingRow({quality, resolution}, recorder));
        }
    }
    // A seed repeats a battle exactly, so each setting draws the same frames.
    Table table(output, "The busiest battle, one volley, at each picture setting (ms)", kSettingColumns);
    for (const auto& [quality, resolution] : PictureSettings()) {
        // A volley changes the battle, so each setting gets a new game that starts from the same
        // point.
        Session battle;
        battle.Play(bench_states::kBusiestBattle);
        ChooseGraphics(battle.game, quality, resolution);
        FrameRecorder recorder(battle.game, lengths.drawEvery);
        battle.Play(bench_states::kBattleVolley);
        table.Row(SettingRow({quality, resolution}, recorder));
    }
}

/// Plays the first launch of a returning player up to the first picture of a kingdom whose buttons answer a tap,
/// with frames paced as the program paces them, and says "playable" then.
void PlayLaunch(const std::string& savedFolder, std::FILE* output) {
    constexpr double kShortestFrame = 1.0 / 60;
    Session session;
    GameDriver& game = session.game;
    // The saved data must be in place before Launch. Overwriting lets it replace files that the
    // new game has already put in its folder.
    std::filesystem::copy(savedFolder, game.dataFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    double frameSeconds = 0;
    // Keeps the real cost of the frame, which becomes the length of the next step: a frame of 40
    // ms advances the game by 0.04 s, one of 5 ms by the minimum of 1/60 s.
    game.afterFrame = [&] { frameSeconds = game.lastStepSeconds() + DrawFrame(game); };
    game.Launch();
    const auto playable = [&] {
        if (game.scene().name() != kGameScene) return false;
        try {
            // PointOn throws when the button cannot be tapped, which here only means that another
            // frame is needed.
            game.PointOn("btnCastle");
            return true;
        } catch (const DriverError&) {
            return false;
        }
    };
    while (!playable()) game.Step(std::max(frameSeconds, kShortestFrame));
    fmt::print(output, "playable\n");
    // A pipe is buffered in full, so without the flush MeasureLaunches would get the line only at
    // exit and count the shutdown as launch time.
    std::fflush(output);
    // The callback refers to `frameSeconds`, which is destroyed before the session.
    game.afterFrame = nullptr;
}

/// Starts this program anew for each launch, so that the time includes loading it.
void MeasureLaunches(const std::string& program, const Lengths& lengths, std::FILE* output) {
    const TemporaryFolder saved;
    {
        // Makes the save of a returning player once. The game quits before its folder is copied,
        // and the block ends it before the first launch is timed.
        Session first;
        first.Play(bench_states::kKingdom);
        first.game.Quit();
        std::filesystem::copy(first.game.dataFolder(), saved.path(), std::filesystem::copy_options::recursive);
    }
    std::vector<double> launches;
    for (int launch = 0; launch < lengths.launches; ++launch) {
        const auto begun = Clock::now();
        std::FILE* child =
            popen(fmt::format("\"{}\" --part launch --saved \"{}\"", program, saved.path()).c_str(), "r");
        char line[64] = {};
        // fgets waits for the child's first line, or for its end if it fails before that. The text
        // must match what PlayLaunch prints, with its line break.
        const bool said = child && std::fgets(line, sizeof line, child) && std::string_view(line) == "playable\n";
        launches.push_back(SecondsSince(begun));
        // The order matters: pclose is not called on a null pipe, but it is called when the line
        // was wrong, so the child is still waited for. The time was taken before this wait.
        if (!child || pclose(child) != 0 || !said) throw std::runtime_error("a launch failed");
    }
    std::ranges::sort(launches);
    Table table(output, "Launch of a returning player to a playable kingdom, program started anew each time (s)",
                {"launches", "fastest", "median", "slowest"});
    // With 5 launches, index 5 / 2 = 2 is the median; with the single launch of a quick run all
    // three figures are the same.
    table.Row({fmt::format("{}", launches.size()), fmt::format("{:.3f}", launches.front()),
               fmt::format("{:.3f}", launches[launches.size() / 2]), fmt::format("{:.3f}", launches.back())});
}

/// Panels that the game puts up by itself after a battle, and the controls that close them.
constexpr std::pair<const char*, const char*> kPopUps[] = {
    {"pnlSpecialOffers", "KapaSpecialOffersPanel"},
};

void ClosePopUps(GameDriver& game) {
    for (const auto& [panel, close] : kPopUps) {
        if (game.IsShown(panel)) game.Tap(close);
    }
}

/// Plays day after day, and looks at the kingdom in between, for `seconds` of simulated time.
void MeasureLongRun(double seconds, const Lengths& lengths, std::FILE* output) {
    Table table(
        output,
        fmt::format("Memory over {:.0f} simulated minutes of battles and the kingdom, one frame in 35 drawn (MiB)",
                    seconds / 60),
        {"minute", "resident", "peak", "heap in use", "days", "frames"});
    Session session;
    GameDriver& game = session.game;
    session.Play(bench_states::kKingdom);
    FrameRecorder recorder(game, 35);

    const double start = static_cast<double>(game.clock.Now().ToSeconds());
    // Simulated time since the kingdom was reached, so the setup does not count towards `seconds`.
    const auto passed = [&] { return static_cast<double>(game.clock.Now().ToSeconds()) - start; };
    const auto fought = [&] { return game.IsShown("pnlVictory") || game.IsShown("pnlDefeat"); };
    int days = 0;
    std::vector<Memory> samples;
    double nextSample = 0;
    const auto sample = [&] {
        samples.push_back(ReadMemory());
        table.Row({fmt::format("{:.1f}", passed() / 60), fmt::format("{:.1f}", samples.back().resident),
                   fmt::format("{:.1f}", samples.back().peak), fmt::format("{:.1f}", samples.back().heapInUse),
                   fmt::format("{}", days), fmt::format("{}", recorder.times.count())});
        // Moves on by a fixed interval and not from the present time, so a late sample does not
        // shift the later ones. If the clock is at 12 with samples due at 5 and 10, two checks in
        // a row take one each.
        nextSample += lengths.memorySampleEvery;
    };
    sample();
    while (passed() < seconds) {
        session.Play("tap SwitchToBattleMode\nwait 2\ntap StartNextDay\n");
        while (!fought() && passed() < seconds) {
            game.Do("SpawnSwordsman");  // Whenever there is courage for it.
            game.Wait(1);
            if (passed() >= nextSample) sample();
        }
        // Time ran out in the middle of a battle: there is no result to leave, and the day is not
        // counted.
        if (!fought()) break;
        ++days;
        session.Play("wait 1.5\ntap DonKoye\nwait 1\n");
        // A panel that came up after the battle has to go before the next tap on the kingdom's
        // controls.
        ClosePopUps(game);
        session.Play("tap btnNormalMode\nwait 1\n");
        session.Play(bench_states::kKingdomTour);
        if (passed() >= nextSample) sample();
    }
    // The last sample is taken whether or not one is due, so the table reaches the end of the run.
    sample();

    // Leaves out the first half, so that growth at the start does not widen the range: of 61
    // samples, those from index 30 on are compared. Memory that keeps growing still shows as a
    // wide range.
    const auto later = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    const auto [lowest, highest] = std::minmax_element(
        later, samples.end(), [](const Memory& a, const Memory& b) { return a.resident < b.resident; });
    // The kernel's peak never falls while the process runs, so the last sample holds the highest.
    fmt::print(output, "second half: resident {:.1f} to {:.1f} MiB; peak over the run {:.1f} MiB\n", lowest->resident,
               highest->resident, samples.back().peak);
}

/// Lays the game down as `cmake --install` does, into a folder of its own, and adds up what it wrote.
void MeasureInstall(std::FILE* output) {
    const TemporaryFolder prefix;
    const std::string command = fmt::format("\"{}\" --install \"{}\" --prefix \"{}\" >/dev/null", HEARTHMARK_CMAKE,
                                            HEARTHMARK_BUILD_FOLDER, prefix.path());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cmake --install failed");
    std::uintmax_t total = 0;
    std::uintmax_t programs = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix.path())) {
        // Folders are passed over, since only files have a size to add.
        if (!entry.is_regular_file()) continue;
        total += entry.file_size();
        // Only files directly in a folder named "bin" count as programs; one in a folder below it
        // goes to the rest. `programs` is part of `total`, so the subtraction below cannot wrap
        // around.
        if (entry.path().parent_path().filename() == "bin") programs += entry.file_size();
    }
    Table table(output, "Installed (MiB)", {"total", "programs", "the rest"});
    table.Row({fmt::format("{:.1f}", total / kMebibyte), fmt::format("{:.1f}", programs / kMebibyte),
               fmt::format("{:.1f}", (total - programs) / kMebibyte)});
}

}  // namespace

void RunGameBench(const GameBenchOptions& options, std::FILE* output) {
    const Lengths& lengths = options.quick ? kQuick : kFull;
    if (options.part.empty()) {
        // The link leads to the running executable itself, whatever folder or name it was started
        // by.
        const std::string program = std::filesystem::read_symlink("/proc/self/exe");
        MeasureLaunches(program, lengths, output);
        // Each measure in a program of its own, so that none inherits the memory of another.
        for (const char* part : {"frames", "settings", "memory"}) {
            std::fflush(output);
            const std::string command =
                fmt::format("\"{}\" --part {}{}{}", program, part, options.quick ? " --quick" : "",
                            options.shotsFolder.empty() ? "" : " --shots \"" + options.shotsFolder + "\"");
            // The child's main returns a failure code when its measure throws, and that stops the
            // run here. Its tables go to the standard output that it shares with this process.
            if (std::system(command.c_str()) != 0) throw std::runtime_error(fmt::format("the {} failed", part));
        }
        MeasureInstall(output);
    } else if (options.part == "launch") {
        PlayLaunch(options.savedFolder, output);
    } else if (options.part == "frames") {
        MeasureFrames(options, lengths, output);
    } else if (options.part == "settings") {
        MeasureSettings(lengths, output);
    } else if (options.part == "memory") {
        // A quick run plays 20 simulated seconds whatever `minutes` says; otherwise the default of
        // 60 minutes comes to 3600 s.
        MeasureLongRun(options.quick ? 20 : options.minutes * 60, lengths, output);
    } else {
        throw std::runtime_error("there is no part " + options.part);
    }
}

}  // namespace hm
