#pragma once

#include <array>
#include <string_view>

namespace hm {

struct Language {
    /// The stored value, and the name of the language's file.
    std::string_view name;
    /// How a device's locale begins.
    std::string_view code;
    std::string_view ownName;
};

/// The order is that of the stored "seciliDilIndeksi".
inline constexpr std::array<Language, 9> kLanguages{{
    {"ENGLISH", "en", "English"},
    {"RUSSIAN", "ru", "Русский"},
    {"GERMAN", "de", "Deutsch"},
    {"FRENCH", "fr", "Français"},
    {"ITALIAN", "it", "Italiano"},
    {"SPANISH", "es", "Español"},
    {"TURKISH", "tr", "Türkçe"},
    {"PORTUGUESE", "pt", "Português"},
    {"ARABIC", "ar", "العربية"},
}};

constexpr bool IsLanguage(std::string_view name) {
    for (const Language& language : kLanguages) {
        if (language.name == name) return true;
    }
    return false;
}

}  // namespace hm
