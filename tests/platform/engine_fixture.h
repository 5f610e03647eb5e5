/*
 * Provides a complete engine for tests, with a simulated clock, silent audio, a quiet device and a
 * temporary folder for data. The constructor loads an empty scene, and a test then adds objects to
 * it and moves time on by calling Step. Nothing advances between steps, so results do not depend
 * on the speed of the machine.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/silent_audio.h"
#include "platform/content/asset_files.h"
#include "platform/core/clock.h"
#include "platform/core/device.h"
#include "platform/core/random.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/render/graphics_settings.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/services/cloud_services.h"
#include "platform/services/notifications.h"
#include "platform/storage/preferences.h"

namespace hm {

/// A headless engine with one empty scene. Tests run with the repository as their working folder.
class EngineFixture : public testing::Test {
protected:
    // Gives fixed answers and shows nothing. Only the clipboard keeps what it is given, so a test
    // can read back a copied text.
    class QuietDevice : public Device {
    public:
        std::string Locale() const override { return "en_US"; }
        bool OpenUrl(std::string_view) override { return true; }
        std::string Clipboard() const override { return clipboard_; }
        void SetClipboard(std::string_view text) override { clipboard_ = text; }
        void SetScreenSleep(bool) override {}
        void ShowMessage(std::string_view) override {}

    private:
        std::string clipboard_;
    };

    explicit EngineFixture(const std::string& assetFolder = "assets") : assets({assetFolder}) {
        engine.RegisterScene("test", {});
        engine.LoadScene("test");
        // A step of zero seconds brings the loaded scene in without passing time, so constructors
        // of derived fixtures can already create objects.
        engine.Step(0);
    }

    // Fetch it anew after loading another scene, since the reference belongs to the scene that was
    // current at the call.
    Scene& scene() { return *engine.scene(); }

    // By default 20 frames make one second.
    void Step(int frames = 1, float seconds = 0.05f) {
        for (int frame = 0; frame < frames; ++frame) engine.Step(seconds);
    }

    // Members are built from top to bottom and destroyed in reverse. Keep the platform below the
    // parts it is given, and the engine last.
    SimulatedClock clock;
    Random random;
    Input input;
    Screen screen;
    GraphicsSettings graphics;
    QuietDevice device;
    AssetFiles assets;
    Preferences preferences;
    SilentAudio audio{assets};
    // Stands above the services that keep files in it, so it is removed after they are gone.
    TemporaryFolder dataFolder;
    CloudServices cloud{{.dataFolder = dataFolder.path(), .lockstep = true}};
    Notifications notifications{dataFolder.path()};
    Platform platform{clock, random, input, screen, graphics, device, assets, preferences, audio, cloud, notifications};
    Engine engine{platform};
};

}  // namespace hm
