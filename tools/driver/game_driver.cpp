/*
 * Runs the game inside the calling program and plays it frame by frame. Step is the centre: it
 * advances the simulated clock, lets the application play one frame, closes it if it asked to quit
 * and turns logged errors into exceptions; waiting, tapping, dragging and typing are built on it.
 * While the game is closed, its save folder is reached through a ClosedSave, which Launch gives up
 * before the application opens the same folder. Since a frame can end with the game closed, code
 * that goes on after Step asks running() or application() again.
 */
#include "driver/game_driver.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "app/application.h"
#include "app/display.h"
#include "platform/render/frame_capture.h"
#include "platform/scene/scene.h"
#include "state/scenes.h"

namespace hm {
namespace {

constexpr DateTime kFirstMoment{2026, 3, 10, 12, 0, 0};
constexpr double kLongestLoading = 120;
constexpr double kSettlingSeconds = 2;
constexpr int kDragFrames = 10;
/// Simulated seconds fly by, so a save each second would keep the disk busy for nothing.
constexpr SaveOptions kQuickSaves{.delaySeconds = 600, .durability = Durability::Cached};

}  // namespace

/// The save file, opened while the game itself is not using it.
struct GameDriver::ClosedSave {
    explicit ClosedSave(const std::string& folder) : file(folder, preferences, kQuickSaves) {}

    // Must stay above `file`, whose constructor takes a reference to it.
    Preferences preferences;
    SaveFile file;
};

GameDriver::GameDriver(AssetFiles& assets) : audio(assets), assets_(assets) {
    clock.Set(kFirstMoment);
}

GameDriver::~GameDriver() = default;

Preferences& GameDriver::preferences() {
    if (running()) return application_->platform().preferences;
    if (!closedSave_) closedSave_ = std::make_unique<ClosedSave>(dataFolder());
    return closedSave_->preferences;
}

void GameDriver::GiveConsent() {
    for (const auto key : {keys::UserConsent, keys::CcpaConsent}) saves().Set(key, "accepted");
}

void GameDriver::SetNetwork(bool on) {
    networkOn_ = on;
    if (running()) application_->platform().cloud.SetNetworkAvailable(on);
}

void GameDriver::Launch() {
    if (running()) throw DriverError("the game is already running");
    // References from preferences() or saves() taken while the game was closed dangle from here
    // on.
    closedSave_.reset();
    application_ = std::make_unique<Application>(Host{.clock = clock,
                                                      .random = random,
                                                      .device = device,
                                                      .assets = assets_,
                                                      .audio = audio,
                                                      .dataFolder = dataFolder(),
                                                      .cloudUrl = cloudUrl,
                                                      .simulated = true,
                                                      .saveOptions = kQuickSaves,
                                                      .screen = screen});
    // A network state chosen while the game was closed was only remembered, so it is applied here,
    // before the first frame.
    SetNetwork(networkOn_);
    Step();
}

void GameDriver::Start() {
    Launch();
    if (!WaitUntil([this] { return scene().name() == kGameScene; }, kLongestLoading)) {
        throw DriverError("the game scene has not started after {} s", kLongestLoading);
    }
    Wait(kSettlingSeconds);
}

void GameDriver::Quit() {
    application().engine().Quit();
    CloseIfAsked();
}

void GameDriver::Restart(double secondsAway) {
    Quit();
    clock.Advance(secondsAway);
    Start();
}

// Needs a live application on entry. The errors are checked last, so those logged while the
// application is torn down throw as well.
void GameDriver::CloseIfAsked() {
    if (application_->engine().quitRequested()) {
        application_.reset();
        display_.reset();
    }
    errors_.Check();
}

void GameDriver::Step(double seconds) {
    clock.Advance(seconds);
    const auto begun = std::chrono::steady_clock::now();
    application().Frame(static_cast<float>(seconds));
    // Taken before CloseIfAsked, so the time spent closing the game does not count.
    lastStepSeconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    CloseIfAsked();
    if (running() && afterFrame) afterFrame();
}

void GameDriver::Wait(double seconds) {
    // Seconds become whole frames: 2 s at 35 frames per second are 70. If the game closes on the
    // way, the next Step throws.
    for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) Step();
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is still tested once.
    for (long frames = std::lround(seconds * framesPerSecond); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void GameDriver::Do(const Action& action) {
    Actions& actions = scene().actions();
    if (!actions.Has(action.name)) throw DriverError("there is no action {}", action.name);
    if (!actions.Invoke(action)) throw DriverError("the arguments do not fit the action {}", action.name);
    // No frame follows, so a quit that the action asked for is carried out here, and its errors
    // surface here too.
    CloseIfAsked();
}

void GameDriver::TapAt(Vec2 pixel) {
    Input& input = application().platform().input;
    input.PushPress(pixel);
    input.PushRelease(pixel);
    Step();
    // The first frame may have closed the game, and a Step without a game throws.
    if (running()) Step();
}

void GameDriver::DragBetween(Vec2 from, Vec2 to) {
    application().platform().input.PushPress(from);
    Step();
    // The moves cover the way in tenths, the last landing exactly on `to`. With the press and the
    // release a drag takes 12 frames.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        application().platform().input.PushMove(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        Step();
    }
    application().platform().input.PushRelease(to);
    Step();
}

void GameDriver::Type(std::string_view text) {
    application().platform().input.PushText(text);
    Step();
}

void GameDriver::Press(InputKey key) {
    application().platform().input.PushKey(key);
    Step();
}

Application& GameDriver::application() {
    if (!running()) throw DriverError("the game is not running");
    return *application_;
}

Scene& GameDriver::scene() {
    return *application().engine().scene();
}

Display& GameDriver::Draw() {
    const Screen& size = application().platform().screen;
    if (!display_) {
        display_ = std::make_unique<Display>(
            WindowOptions{.width = size.width, .height = size.height, .offscreen = true, .vsync = false}, assets_);
    }
    display_->Draw(scene());
    errors_.Check();
    return *display_;
}

void GameDriver::Shot(const std::string& path) {
    const Bitmap frame = CaptureFrame(Draw().window().PixelSize());
    // Made absolute first, because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!SavePng(frame, path)) throw DriverError("cannot write {}", path);
}

}  // namespace hm
