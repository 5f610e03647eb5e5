#pragma once

#include <string>
#include <string_view>

namespace hm {

/// What the game may ask of the machine that it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The user's locale, such as "de_DE".
    virtual std::string Locale() const = 0;
    /// Returns false when nothing could open the address.
    virtual bool OpenUrl(std::string_view url) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual void SetScreenSleep(bool allowed) = 0;
    /// Tells the player something outside the game's own interface, and waits until it is read.
    virtual void ShowMessage(std::string_view message) = 0;
};

}  // namespace hm
