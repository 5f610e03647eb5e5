#pragma once

#include <string>
#include <string_view>

namespace hm::text {

/// The code points of `utf8`. A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace hm::text
