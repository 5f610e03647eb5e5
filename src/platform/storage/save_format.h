#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/preferences.h"

namespace hm {

/// The text of a save file: a JSON object with one member per store and a checksum over both.
std::string EncodeSave(const Preferences& preferences);

/// The preferences that `text` holds, or nothing when it is cut short, altered or not a save file.
std::optional<Preferences> DecodeSave(std::string_view text);

}  // namespace hm
