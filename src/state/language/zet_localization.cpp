/*
 * Loads one language file at a time into a table and answers lookups from it. The constructor
 * hooks the table up to the UI, so labels get their text and font size through Get and
 * SplitFontSize. Each switch replaces the whole table and then tells the UI to refresh.
 */
#include "state/language/zet_localization.h"

#include <charconv>

#include "platform/content/asset_files.h"
#include "platform/core/device.h"
#include "platform/core/log.h"
#include "platform/platform.h"
#include "platform/ui/ui_system.h"
#include "state/language/languages.h"
#include "state/save/saves.h"

namespace hm {
namespace {

constexpr std::string_view kSeparator = " = ";

std::string WithLineBreaks(std::string_view escaped) {
    std::string text(escaped);
    // The file spells a line break as a backslash and an n, since a real one would end the entry.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

}  // namespace

ZetLocalization::ZetLocalization(Scene& scene) : scene_(scene) {
    // The translator captures `this`, and is set before the first SetLanguage so that its refresh
    // can already use it.
    scene.System<ui::UiSystem>().SetTranslator([this](const std::string& key) { return SplitFontSize(Get(key)); });
    const std::string saved = Saves(scene.platform().preferences).Get(keys::DilSecenegi);
    SetLanguage(IsLanguage(saved) ? saved : kLanguages[0].name);
}

std::string ZetLocalization::Get(std::string_view key) const {
    if (const auto entry = dictionary_.find(key); entry != dictionary_.end()) return entry->second;
    if (dictionary_.empty()) {
        Log::Error("[Localization] Localization hasn't been loaded yet.");
    } else {
        Log::Error("[Localization] Could not find the key {}", key);
    }
    return std::string(key);
}

void ZetLocalization::SetLanguage(std::string_view name) {
    currentLanguage_ = name;
    const AssetFiles& assets = scene_.platform().assets;
    const std::string path = fmt::format("Localization/{}.txt", name);
    // A missing file leaves the table empty, and every text then shows its key.
    dictionary_ = assets.Locate(path).empty() ? Table() : Parse(assets.Read(path));
    scene_.System<ui::UiSystem>().LanguageChanged();
}

void ZetLocalization::ChooseFirstLanguage() {
    const Saves saves(scene_.platform().preferences);
    if (!saves.Get(keys::DilSecenegi).empty()) return;
    const std::string locale = scene_.platform().device.Locale();
    // Cuts the locale down to its language: "pt_BR.UTF-8" gives "pt". A locale without any of
    // these marks is taken whole.
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    for (int index = 0; index < std::ssize(kLanguages); ++index) {
        if (kLanguages[index].code != code) continue;
        // Must come before the saving, which reads `currentLanguage_`.
        SetLanguage(kLanguages[index].name);
        saves.Set(keys::DilSecenegi, currentLanguage_);
        saves.Set(keys::seciliDilIndeksi, index);
    }
}

ZetLocalization::Table ZetLocalization::Parse(std::string_view file) {
    Table table;
    while (!file.empty()) {
        const std::string_view line = file.substr(0, file.find('\n'));
        // The extra 1 drops the line break; the minimum covers a last line that has none.
        file.remove_prefix(std::min(line.size() + 1, file.size()));
        // Only the first separator cuts, so the text itself may contain " = ".
        const std::size_t cut = line.find(kSeparator);
        if (cut == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, cut);
        if (!table.emplace(key, WithLineBreaks(line.substr(cut + kSeparator.size()))).second) {
            Log::Warning("Lokalizasyon yüklenirken aynı Key' lere sahip değerler bulundu ({})", key);
        }
    }
    return table;
}

ui::Translation ZetLocalization::SplitFontSize(const std::string& text) {
    const std::size_t bar = text.find('|');
    if (bar == std::string::npos) return {text};
    // The number ends at a second bar or at the end of the text. "Hello|24" gives "Hello" at 24,
    // while "Hello|2x" gives "Hello" with size 0, as the number must fill the whole span.
    const char* end = text.data() + std::min(text.find('|', bar + 1), text.size());
    int size = 0;
    const bool whole = std::from_chars(text.data() + bar + 1, end, size).ptr == end;
    return {text.substr(0, bar), whole && size > 0 ? static_cast<float>(size) : 0};
}

}  // namespace hm
