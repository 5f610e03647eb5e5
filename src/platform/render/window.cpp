#include "platform/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

namespace hm {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

/// A software driver takes and frees megabytes every frame; handing them back to the system doubles a frame's time.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

}  // namespace

void Window::ReturnFreedMemory() {
    malloc_trim(0);
}

namespace {

std::string WithReason(const char* advice) {
    return std::string(advice) + " (" + SDL_GetError() + ")";
}

}  // namespace

Window::Window(const WindowOptions& options) : offscreen_(options.offscreen) {
    KeepFreedMemory();
    if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (offscreen_) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // No event loop would see a Ctrl+C.
    // Through GLX a missing driver ends the program with an X error before it can say why; EGL reports it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    constexpr const char* kNoDisplay =
        "No display was found. Start Hearthmark from a graphical (X11 or Wayland) session.";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw GraphicsError(WithReason(kNoDisplay));
    // Left to choose, SDL falls back on drawing to nowhere, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        Close();
        throw GraphicsError(kNoDisplay);
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The 3D pass has a depth buffer of its own.

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!offscreen_) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string message = WithReason(
            "Hearthmark needs OpenGL ES 3.0, which this system does not offer. On Debian, install the packages "
            "libgles2, libegl1 and libgl1-mesa-dri, or your graphics card's driver.");
        Close();
        throw GraphicsError(message);
    }
    if (!offscreen_) {
        SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    }
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

float Window::PixelDensity() const {
    int width = 0;
    SDL_GetWindowSize(window_, &width, nullptr);
    return width > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(width) : 1.0f;
}

std::string Window::DriverName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Window::Present() {
    if (offscreen_) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(window_);
    }
}

}  // namespace hm
