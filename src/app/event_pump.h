#pragma once

union SDL_Event;

namespace hm {

class Application;
class Window;

/// Hands the window system's events to the game. The first finger and the mouse are one pointer; Escape is the back
/// key.
class EventPump {
public:
    EventPump(const Window& window, Application& application);

    /// Takes the window system's events in, which changes nothing of the game. Call before Pump.
    static void Fetch();
    /// Hands the events to the game. Call before each frame. Closing the window asks the engine to quit.
    void Pump();
    /// False while the window is minimised, when drawing would be wasted.
    bool visible() const { return visible_; }

private:
    void Handle(const SDL_Event& event);
    void SetVisible(bool visible);

    const Window& window_;
    Application& application_;
    bool visible_ = true;
};

}  // namespace hm
