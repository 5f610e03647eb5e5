/*
 * Translates SDL's events into presses, keys, text and pauses for the application. Fetch fills
 * SDL's queue and Pump empties it, so the part that talks to the display can run without the
 * guard's lock. After the events, Pump refreshes the screen size for the coming frame. Changes of
 * visibility pause or resume the application.
 */
#include "app/event_pump.h"

#include <SDL.h>

#include <optional>

#include "app/application.h"
#include "platform/render/window.h"

namespace hm {
namespace {

// Empty for keys the game has no use for; their characters still arrive as text input.
std::optional<InputKey> ToInputKey(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Repeats are dropped, so holding the key goes back one step and not through several.
            return event.repeat ? std::nullopt : std::optional(InputKey::Back);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return InputKey::Enter;
        case SDLK_TAB:
            return InputKey::Tab;
        case SDLK_BACKSPACE:
            return InputKey::Backspace;
        case SDLK_DELETE:
            return InputKey::Delete;
        case SDLK_LEFT:
            return InputKey::Left;
        case SDLK_RIGHT:
            return InputKey::Right;
        case SDLK_UP:
            return InputKey::Up;
        case SDLK_DOWN:
            return InputKey::Down;
        case SDLK_HOME:
            return InputKey::Home;
        case SDLK_END:
            return InputKey::End;
        case SDLK_v:
            // Without Ctrl this is the letter v, which comes in as text.
            return event.keysym.mod & KMOD_CTRL ? std::optional(InputKey::Paste) : std::nullopt;
        case SDLK_INSERT:
            return event.keysym.mod & KMOD_SHIFT ? std::optional(InputKey::Paste) : std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace

EventPump::EventPump(const Window& window, Application& application) : window_(window), application_(application) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // SDL then reports the first finger as the left button.
    // The click that brings the window to the front then also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StartTextInput();
}

void EventPump::Fetch() {
    SDL_PumpEvents();
}

void EventPump::Pump() {
    // Takes events already queued without pumping for more, unlike SDL_PollEvent, so no call to
    // the display is made here for them while the state lock is held.
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) Handle(event);

    // At least one pixel each way: a size of 0x0 is stored as 1x1, so that dividing by it stays
    // possible.
    const glm::ivec2 size = glm::max(window_.PixelSize(), 1);
    Screen& screen = application_.platform().screen;
    screen.width = size.x;
    screen.height = size.y;
}

void EventPump::Handle(const SDL_Event& event) {
    Input& input = application_.platform().input;
    // SDL reports positions in window units, and the game counts in pixels: at a density of 2,
    // (100, 50) becomes (200, 100).
    const auto pixel = [this](int x, int y) { return Vec2(x, y) * window_.PixelDensity(); };
    switch (event.type) {
        case SDL_QUIT:
            return application_.engine().Quit();
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.PushPress(pixel(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PushRelease(pixel(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            return input.PushMove(pixel(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.PushWheel(event.wheel.preciseY);
        case SDL_TEXTINPUT:
            return input.PushText(event.text.text);
        case SDL_KEYDOWN:
            if (const auto key = ToInputKey(event.key)) input.PushKey(*key);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            return SetVisible(false);
        case SDL_APP_DIDENTERFOREGROUND:
            return SetVisible(true);
        case SDL_WINDOWEVENT:
            // Asks for the window's present state whatever the window event was, so moves and
            // resizes come through here too.
            return SetVisible(!(SDL_GetWindowFlags(window_.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)));
    }
}

void EventPump::SetVisible(bool visible) {
    // Without this, each window event would notify the engine again, and save again while the
    // window is hidden.
    if (visible == visible_) return;
    visible_ = visible;
    application_.SetPaused(!visible);
}

}  // namespace hm
