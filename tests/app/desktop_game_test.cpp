// The real program, installed into a folder of its own, in a window on a virtual X server.

#include <csignal>
#include <filesystem>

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
        command.insert(command.begin(), {"env", "-u", "XDG_DATA_HOME", "-u", "XDG_RUNTIME_DIR", "-u", "WAYLAND_DISPLAY",
                                         "HOME=" + home.path(), "DISPLAY=:" + display, "SDL_VIDEODRIVER=x11",
                                         "SDL_AUDIODRIVER=dummy", "LANGUAGE=en"});
        return command;
    }

    bool IsSaved(const char* key) const {
        const auto saved = DecodeSave(ReadWholeFile(dataFolder + "/save.json").value_or(""));
        return saved && saved->Find(Preferences::Store::Plain, key);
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
    ChildProcess server{
        {"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"}};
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
