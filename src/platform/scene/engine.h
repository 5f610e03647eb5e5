#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace hm {

class Scene;

/// Holds the current scene, steps it, and swaps it for another between frames.
class Engine {
public:
    /// One slice of the work of building a scene.
    using BuildStep = std::function<void(Scene&)>;

    explicit Engine(Platform& platform);
    ~Engine();

    Platform& platform() const { return platform_; }
    /// Null before the first scene is loaded.
    Scene* scene() const { return scene_.get(); }

    void RegisterScene(std::string name, std::vector<BuildStep> steps);
    /// Replaces the current scene at the start of the next frame.
    void LoadScene(const std::string& name);
    /// Builds the scene one step a frame while the current one runs on, then replaces it.
    void LoadSceneAsync(const std::string& name);
    /// The share of the loading scene's steps that is done; 1 when no scene is loading.
    float loadProgress() const;

    /// Runs one frame that covers that much real time.
    void Step(float realSeconds);
    void NotifyApplicationPause(bool paused);

    /// Asks whoever runs the frames to save and stop.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// The frames a second that whoever runs the frames should aim for.
    int targetFrameRate = 60;

private:
    struct Load {
        std::string name;
        const std::vector<BuildStep>* steps = nullptr;
        bool gradual = false;
        std::size_t stepsDone = 0;
        std::unique_ptr<Scene> scene;
    };

    void BeginLoad(const std::string& name, bool gradual);
    void ContinueLoad();

    Platform& platform_;
    std::map<std::string, std::vector<BuildStep>> recipes_;
    std::unique_ptr<Scene> scene_;
    Load load_;
    bool quitRequested_ = false;
};

}  // namespace hm
