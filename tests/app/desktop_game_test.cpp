// The real program, installed into a folder of its own, in a window on a virtual X server.

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/storage/save_format.h"
#include "support/child_process.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

/// The controls that get real clicks, and the plain-store key that those must bring into the save file.
constexpr const char* kClickedControls[] = {"btnOptions", "toggleMusicVolume"};
constexpr char kSavedKey[] = "musicAcikMi";

class DesktopGameTest : public GameFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(ChildProcess({"sh", "-c", "\"$0\" --install \"$1\" --prefix \"$2\" >/dev/null", HEARTHMARK_CMAKE,
                                HEARTHMARK_BUILD_FOLDER, home.path() + "/prefix"})
                      .Wait(),
                  0);
    }
    void TearDown() override {
        server.Signal(SIGTERM);  // Lets it remove its socket.
        server.Wait();
        GameFixture::TearDown();
    }

    /// The command, for a user who has only the virtual display and an empty home.
    std::vector<std::string> OnDesktop(std::vector<std::string> command) const {
        return OnDisplay(display, std::move(command));
    }
    std::vector<std::string> OnDisplay(const std::string& number, std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", "-u", "XDG_DATA_HOME", "-u", "XDG_RUNTIME_DIR", "-u", "WAYLAND_DISPLAY",
                                         "HOME=" + home.path(), "DISPLAY=:" + number, "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy", "LANGUAGE=en"});
        return command;
    }

    std::optional<Preferences> Saved() const {
        return DecodeSave(ReadWholeFile(dataFolder + "/save.json").value_or(""));
    }
    bool IsSaved(const char* key) const {
        const auto saved = Saved();
        return saved && saved->Find(Preferences::Store::Plain, key);
    }

    /// A virtual X server of its own; the first line that it prints is its display's number.
    static ChildProcess NewServer() {
        return ChildProcess(
            {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"});
    }

    /// All that it prints until it ends. One empty line is not yet the end: a sanitizer's report begins with one.
    static std::string Output(ChildProcess& process) {
        std::string output;
        while (!output.ends_with("\n\n\n")) output += process.ReadLine() + '\n';
        return output;
    }

    TemporaryFolder home;
    const std::string dataFolder = home.path() + "/.local/share/hearthmark";
    const std::string program = home.path() + "/prefix/bin/hearthmark";
    ChildProcess server = NewServer();
    const std::string display = server.ReadLine();
};

TEST_F(DesktopGameTest, ARealClickReachesTheSaveFile) {
    // A headless game from the same save finds out where to click.
    game.Start();
    game.Restart();
    std::filesystem::create_directories(dataFolder);
    std::filesystem::copy(game.dataFolder() + "/save.json", dataFolder);
    ASSERT_FALSE(IsSaved(kSavedKey));
    std::vector<std::string> clicks = {"xdotool"};
    for (const char* control : kClickedControls) {
        const glm::ivec2 pixel = game.PointOn(control);
        clicks.insert(clicks.end(),
                      {"mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "1", "sleep", "1"});
        game.Tap(control);
    }

    ChildProcess player(OnDesktop({program}));
    // The window fills the screen. Clicks that come while the game is still loading are lost, so keep clicking.
    for (int attempt = 0; attempt < 60 && !IsSaved(kSavedKey); ++attempt) {
        ASSERT_EQ(ChildProcess(OnDesktop(clicks)).Wait(), 0);
    }
    ASSERT_TRUE(IsSaved(kSavedKey)) << (player.Signal(SIGKILL), Output(player));

    ChildProcess second(OnDesktop({program}));
    ASSERT_NE(Output(second).find("already running"), std::string::npos);
    EXPECT_EQ(second.Wait(), 1);

    player.Signal(SIGTERM);
    const std::string log = Output(player);
    EXPECT_EQ(player.Wait(), 0) << log;
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}

// The display may go while a frame is being shown, which the display library does not always come back from, and a
// player's session takes the game down with its display, often sending it a signal at the same moment.
TEST_F(DesktopGameTest, EndsSoonAfterItsDisplayGoesAndKeepsAWholeSave) {
    std::minstd_rand random(1);
    for (int round = 0; round < 12; ++round) {
        const int serverEnd = round % 4 < 2 ? SIGTERM : SIGKILL;
        const bool askedToStop = round % 2 == 1;
        SCOPED_TRACE(fmt::format("round {}: the server ends by signal {}, {} a SIGTERM to the game", round, serverEnd,
                                 askedToStop ? "with" : "without"));
        std::filesystem::remove_all(dataFolder);
        ChildProcess ownServer = NewServer();
        ChildProcess player(OnDisplay(ownServer.ReadLine(), {program}));
        // It is playing once its first save is on disk.
        for (int wait = 0; wait < 600 && !Saved(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ASSERT_TRUE(Saved()) << (player.Signal(SIGKILL), Output(player));
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 1500));

        ownServer.Signal(serverEnd);
        if (askedToStop) player.Signal(SIGTERM);
        // It takes under two seconds; the margin is for a slow machine.
        const std::optional<int> status = player.Wait(std::chrono::seconds(15));
        if (!status) player.Signal(SIGKILL);
        ASSERT_TRUE(status) << Output(player);
        EXPECT_TRUE(Saved());
        ownServer.Wait();
    }
}

TEST_F(DesktopGameTest, InstallsAValidDesktopEntryAndSaysWhatIsMissing) {
    const std::string share = home.path() + "/prefix/share";
    EXPECT_EQ(ChildProcess({"desktop-file-validate", share + "/applications/hearthmark.desktop"}).Wait(), 0);
    EXPECT_TRUE(ReadWholeFile(share + "/icons/hicolor/scalable/apps/hearthmark.svg"));

    struct Case {
        std::vector<std::string> command;
        const char* said;
        int status;
    };
    const Case cases[] = {
        {{program, "--version"}, "Hearthmark " HEARTHMARK_VERSION, 0},
        {{program, "--help"}, "--data-dir FOLDER", 0},
        {{program, "--size", "20x20"}, "--size", 105},
        {{"DISPLAY=", program}, "No display", 1},
        // No driver at all, and one that offers only an older OpenGL ES.
        {{"LIBGL_DRIVERS_PATH=/nonexistent", program}, "needs OpenGL ES 3.0", 1},
        {{"MESA_GLES_VERSION_OVERRIDE=2.0", program}, "needs OpenGL ES 3.0", 1},
    };
    for (const Case& each : cases) {
        ChildProcess player(OnDesktop(each.command));
        EXPECT_NE(Output(player).find(each.said), std::string::npos) << each.command.front();
        EXPECT_EQ(player.Wait(), each.status) << each.command.front();
    }
}

}  // namespace
}  // namespace hm
