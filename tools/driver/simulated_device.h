/*
 * Answers the game's requests to the machine from plain public fields, which a program can set
 * beforehand and read afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/device.h"

namespace hm {

/// A device that touches nothing on the machine and remembers what it was asked.
class SimulatedDevice : public Device {
public:
    std::string locale = "en_US";
    std::string clipboard;
    bool hasBrowser = true;
    bool screenMaySleep = true;
    std::vector<std::string> openedUrls;
    std::vector<std::string> messages;

    std::string Locale() const override { return locale; }
    bool OpenUrl(std::string_view url) override {
        // Without a browser the call reports failure and the address is not recorded.
        if (hasBrowser) openedUrls.emplace_back(url);
        return hasBrowser;
    }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void SetScreenSleep(bool allowed) override { screenMaySleep = allowed; }
    // Messages pile up in the order they came; nothing here clears them.
    void ShowMessage(std::string_view message) override { messages.emplace_back(message); }
};

}  // namespace hm
