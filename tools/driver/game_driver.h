#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "driver/driver_error.h"
#include "driver/error_watch.h"
#include "driver/simulated_device.h"
#include "platform/audio/silent_audio.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/scene/actions.h"
#include "platform/storage/files.h"
#include "state/save/saves.h"

namespace hm {

class Application;
class Display;
class Object;
class Scene;

/// Plays the real game without a window, on a simulated clock, as fast as the machine allows.
///
/// It begins closed, with an empty data folder of its own, seed 1, locale en_US, a 1280 x 720 screen and the clock at
/// 2026-03-10 12:00:00. Whatever cannot be done throws DriverError, and so does an error that the game logs.
class GameDriver {
public:
    /// Drivers may share `assets`, and with them the content that is already loaded.
    explicit GameDriver(AssetFiles& assets);
    ~GameDriver();

    SimulatedClock clock;
    Random random;
    SimulatedDevice device;
    SilentAudio audio;
    /// Read at launch.
    Screen screen;
    /// Read at launch; empty for the built-in account service.
    std::string cloudUrl;
    int framesPerSecond = 35;

    const std::string& dataFolder() const { return folder_.path(); }
    /// The saved state, whether the game is running or closed. Do not keep either across a launch or a quit.
    Preferences& preferences();
    Saves saves() { return Saves(preferences()); }
    /// Stores that the advertising consent has been given.
    void GiveConsent();
    void SetNetwork(bool on);

    bool running() const { return application_ != nullptr; }
    /// Launches the game and runs the loading scene's first frame.
    void Launch();
    /// Launches the game and plays until the game scene has run for 2 s.
    void Start();
    /// Closes the game as the window's close button does.
    void Quit();
    /// Quits, lets that many seconds pass, and starts again.
    void Restart(double secondsAway = 0);

    /// Runs one frame of 1 / framesPerSecond. If the game asks to quit in it, it is closed afterwards.
    void Step() { Step(1.0 / framesPerSecond); }
    /// Runs one frame that lasts that long.
    void Step(double seconds);
    /// How much real time the game took for its last frame, drawing aside.
    double lastStepSeconds() const { return lastStepSeconds_; }
    /// Called after every frame that leaves the game running, for a program that watches or draws each one.
    std::function<void()> afterFrame;
    void Wait(double seconds);
    /// Plays until `condition` holds. False when it still does not after that long.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Calls an action, whether or not its control can be reached. No time passes.
    void Do(const Action& action);
    /// Taps the object of that name, or a shown control bound to that action, as a finger would.
    /// Fails when it is hidden, off screen or covered.
    void Tap(const Action& target) { TapAt(PointOn(target)); }
    void Drag(std::string_view from, std::string_view to) { DragBetween(PointOn(from), PointOn(to)); }
    /// The pixel that `Tap` would tap.
    Vec2 PointOn(const Action& target);
    /// Scrolls what `Tap` would tap into view.
    void Reveal(const Action& target);
    /// Real input. Points are pixels from the top left; each call plays the frames that the gesture takes.
    void TapAt(Vec2 pixel);
    void DragBetween(Vec2 from, Vec2 to);
    void Type(std::string_view text);
    void Press(InputKey key);

    Application& application();
    Scene& scene();
    /// The object of that name; of several, the first that is shown.
    Object& Find(std::string_view name);
    /// The same, or null when there is none.
    Object* TryFind(std::string_view name);
    bool IsShown(std::string_view name);
    /// What the label or text input of that name reads.
    std::string Text(std::string_view name);

    /// Draws the current frame. The first call creates an offscreen window, which lasts until the game is closed.
    Display& Draw();
    /// The display that `Draw` made, or null.
    Display* display() { return display_.get(); }
    /// Draws the current frame into a PNG file, creating its folder.
    void Shot(const std::string& path);

    /// For tests that provoke an error on purpose: take it before the next frame.
    ErrorWatch& errors() { return errors_; }

private:
    struct ClosedSave;

    void CloseIfAsked();
    /// The shown objects that `target` may mean; never none.
    std::vector<Object*> ShownTargets(const Action& target);

    ErrorWatch errors_;
    AssetFiles& assets_;
    TemporaryFolder folder_;
    bool networkOn_ = true;
    double lastStepSeconds_ = 0;
    std::unique_ptr<ClosedSave> closedSave_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Application> application_;
};

}  // namespace hm
