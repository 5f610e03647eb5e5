#pragma once

#include <string>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace hm {

/// A developer's aid for naming things: logs a hundred made-up words.
inline void OlusturKelime(Random& random) {
    constexpr std::string_view unsuzHarfler = "bcdfghklmnprstvz";
    constexpr std::string_view unluHarfler = "aeiou";
    for (int count = 0; count < 100; ++count) {
        std::string word;
        for (const auto letters : {unsuzHarfler, unluHarfler, unsuzHarfler, unsuzHarfler, unluHarfler}) {
            word += random.Pick(letters);
        }
        Log::Info("{}", word);
    }
}

}  // namespace hm
