#pragma once

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace hm {

/// There is no display or no usable OpenGL ES 3.0. The message tells the player what to install.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Hearthmark";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Draws with no display at all, for tools and tests. Such a window keeps the size it was made with.
    bool offscreen = false;
    bool vsync = true;
};

/// The window and its OpenGL ES 3.0 context, which stays current on the creating thread.
/// Whatever holds GL objects must be destroyed before the window is.
class Window {
public:
    /// Starts SDL's video and event subsystems. Throws GraphicsError.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the framebuffer in pixels.
    glm::ivec2 PixelSize() const;
    /// Pixels per window coordinate (the unit of mouse events): above 1 on a high-density screen.
    float PixelDensity() const;
    /// The graphics driver's name, for the log.
    std::string DriverName() const;
    /// Shows the frame that has been drawn. Offscreen, it waits until the frame is finished.
    void Present();
    /// Hands the memory that the heap keeps free back to the system, at a cost of about a millisecond. The heap
    /// otherwise keeps what it frees, for the driver's sake (see the constructor).
    static void ReturnFreedMemory();

    SDL_Window* handle() const { return window_; }

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
};

}  // namespace hm
