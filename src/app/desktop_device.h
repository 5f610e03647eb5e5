/*
 * Declares the desktop's version of the device interface, which borrows the game's window for its
 * message boxes.
 */
#pragma once

#include "platform/core/device.h"

namespace hm {

class Window;

/// The real machine.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const Window& window) : window_(window) {}

    std::string Locale() const override;
    bool OpenUrl(std::string_view url) override;
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void SetScreenSleep(bool allowed) override;
    void ShowMessage(std::string_view message) override;

private:
    // Borrowed, so the window must outlive the device.
    const Window& window_;
};

}  // namespace hm
