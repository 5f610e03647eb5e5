#pragma once

namespace hm {

class AssetFiles;
class AudioOutput;
class Clock;
class CloudServices;
class Device;
class Input;
class Notifications;
class Preferences;
class Random;
struct GraphicsSettings;
struct Screen;

/// Everything that the game is given from outside. The real program, the scenario runner and the tests each
/// supply their own, which is why the same game runs in a window and headless.
struct Platform {
    Clock& clock;
    Random& random;
    Input& input;
    Screen& screen;
    GraphicsSettings& graphics;
    Device& device;
    AssetFiles& assets;
    Preferences& preferences;
    AudioOutput& audio;
    CloudServices& cloud;
    Notifications& notifications;
};

}  // namespace hm
