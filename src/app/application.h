#pragma once

#include <string>

#include "app/save_notices.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/platform.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/engine.h"
#include "platform/services/cloud_services.h"
#include "platform/services/notifications.h"
#include "platform/storage/save_file.h"

namespace hm {

/// What differs between the real program and a headless run. All of it must outlive the Application.
struct Host {
    Clock& clock;
    Random& random;
    Device& device;
    AssetFiles& assets;
    AudioOutput& audio;
    std::string dataFolder;
    /// The account service; empty for the built-in one.
    std::string cloudUrl;
    /// Time is simulated, so service calls finish by the frame and not by the clock.
    bool simulated = false;
    SaveOptions saveOptions;
    Screen screen;
    /// Null where nothing can show notifications.
    Notifier* notifier = nullptr;
};

/// One run of the game, from launch to quit: the saved state, the platform's services and the engine.
/// It neither draws nor keeps time; whoever owns it calls `Frame`. Destroying it quits and saves.
class Application {
public:
    /// Loads the saved state and queues the loading scene. Throws std::runtime_error when the data folder is in use.
    explicit Application(const Host& host);

    Platform& platform() { return platform_; }
    Engine& engine() { return engine_; }

    void Frame(float realSeconds);
    /// The program went out of sight, which saves at once, or came back.
    void SetPaused(bool paused);
    /// Writes what has changed and waits for it. False when the write failed.
    bool SaveNow();
    /// The same from another thread, while no frame runs: it tells the player nothing, which a frame would do.
    bool SaveFromAnyThread() { return saveFile_.SaveNow(); }

private:
    void ReportSaveNotices();

    // The engine comes last and so goes first: what a closing scene stores is still saved.
    Preferences preferences_;
    SaveFile saveFile_;
    SaveNotices saveNotices_;
    Input input_;
    Screen screen_;
    GraphicsSettings graphics_;
    CloudServices cloud_;
    Notifications notifications_;
    Platform platform_;
    Engine engine_;
};

}  // namespace hm
