/*
 * Builds the desktop program's parts, runs the frame loop and turns the outcome into an exit
 * status. Each frame waits for its time, fetches events, changes the game under the guard's state
 * lock, and then draws with the lock released. The loop ends when the engine or the exit guard
 * asks for it, and a last save decides between success and failure. Errors thrown on the way are
 * logged and end in failure too.
 */
#include "app/desktop_game.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <random>

#include "app/application.h"
#include "app/desktop_device.h"
#include "app/display.h"
#include "app/event_pump.h"
#include "app/exit_guard.h"
#include "app/folders.h"
#include "app/frame_pacer.h"
#include "platform/audio/device_audio.h"
#include "platform/content/asset_files.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/render/display_connection.h"
#include "platform/services/desktop_notifier.h"
#include "platform/services/programs.h"
#include "state/language/zet_localization.h"

namespace hm {
namespace {

/// Returns whether the player's progress is safely on disk.
bool Play(const LaunchOptions& options, ExitGuard& guard) {
    AssetFiles assets(FindAssetFolders());
    Display display(options.window, assets);
    // Declared after the display, so it is destroyed before the window closes its connection,
    // which the guard would take for a lost display.
    const ExitGuard::DisplayWatch watch(guard, display_connection::SocketOf(display.window().handle()));
    DesktopDevice device(display.window());
    const auto audio = OpenDeviceAudio(assets);
    SystemClock clock;
    Random random(std::random_device{}());
    const std::string dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    ProgramQueue programs;
    // The notifier calls into the queue, which is declared first and so outlives it.
    DesktopNotifier notifier(dataFolder, std::bind_front(&ProgramQueue::Run, &programs));
    Application application({.clock = clock,
                             .random = random,
                             .device = device,
                             .assets = assets,
                             .audio = *audio,
                             .dataFolder = dataFolder,
                             .cloudUrl = options.cloudUrl,
                             .notifier = DesktopNotifier::IsAvailable() ? &notifier : nullptr});
    // Declared after the application, so the guard forgets this callback before the application it
    // captures is destroyed.
    const ExitGuard::Saving saving(guard, [&application] { return application.SaveFromAnyThread(); });

    Engine& engine = application.engine();
    EventPump events(display.window(), application);
    FramePacer pacer;
    while (!engine.quitRequested() && !guard.stopRequested()) {
        const float seconds = pacer.WaitForNextFrame(engine.targetFrameRate);
        // Outside the lock, so that the guard can still save should the display be found gone here.
        EventPump::Fetch();
        {
            // Released before drawing and before the next wait, which are the guard's chances to
            // take the lock and save.
            const std::lock_guard state(guard.stateLock());
            events.Pump();
            application.Frame(seconds);
        }
        // A hidden window still gets its events and steps, or it would never learn that it is
        // visible again.
        if (!events.visible()) continue;
        display.Draw(*engine.scene());
        display.window().Present();
    }
    {
        // The lock ends with this block, before the message box below, so an open box does not
        // keep the guard from saving.
        const std::lock_guard state(guard.stateLock());
        if (application.SaveNow()) return true;
    }
    device.ShowMessage(engine.scene()->System<ZetLocalization>().Get("SaveFailedAtQuit"));
    return false;
}

}  // namespace

int RunDesktopGame(const LaunchOptions& options) {
    // A dropped connection or a file-size limit is an error to report, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);
    // With the signal ignored, a write past the limit fails with EFBIG, which the caller can
    // handle.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        ExitGuard guard;  // Before SDL starts, which would otherwise take SIGINT and SIGTERM for itself.
        return Play(options, guard) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // No parent window, since the display was destroyed when the exception left Play.
        if (options.errorDialog) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Hearthmark", error.what(), nullptr);
        return EXIT_FAILURE;
    }
}

}  // namespace hm
