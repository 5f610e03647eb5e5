/*
 * Answers the game's requests to the machine through environment variables, SDL and, for links,
 * xdg-open.
 */
#include "app/desktop_device.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "platform/core/log.h"
#include "platform/render/window.h"
#include "platform/services/programs.h"

namespace hm {

std::string DesktopDevice::Locale() const {
    // The first variable that is set and not empty wins. Encoding, modifier and further choices
    // are cut off: `de_AT:de` gives `de_AT`, and `en_GB.UTF-8` gives `en_GB`.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string locale = value;
        return locale.substr(0, locale.find_first_of(":.@"));
    }
    return "en_US";
}

bool DesktopDevice::OpenUrl(std::string_view url) {
    // SDL reports success even when there is no xdg-open to hand the address to.
    return IsOnPath("xdg-open") && SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string DesktopDevice::Clipboard() const {
    // SDL allocates the text, so SDL_free must release it; the returned string is copied before
    // that happens.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text) {
    SDL_SetClipboardText(std::string(text).c_str());
}

void DesktopDevice::SetScreenSleep(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void DesktopDevice::ShowMessage(std::string_view message) {
    // Logged first, as the box blocks until it is closed and may fail to open.
    Log::Warning("{}", message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Hearthmark", std::string(message).c_str(), window_.handle());
}

}  // namespace hm
