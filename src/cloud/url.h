#pragma once

#include <string>

namespace hm::cloud {

/// The parts of a URL that decide whether it is safe to send secrets to it.
struct Url {
    std::string scheme;  ///< Empty when the text is no URL.
    bool isLoopback = false;
};

Url ParseUrl(const std::string& text);

/// Why `address` cannot be an account service's address, or an empty text when it can.
/// Passwords travel to it, so it is HTTPS, or HTTP that never leaves this machine.
std::string ServiceAddressProblem(const std::string& address);

/// `address` without the slashes at its end, ready to have a route appended.
std::string WithoutTrailingSlash(std::string address);

}  // namespace hm::cloud
