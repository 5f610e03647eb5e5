#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/scene.h"

namespace hm {

namespace ui {
struct Translation;
}

/// The texts of the current language: `scene.System<ZetLocalization>()`. It starts in the saved language, or in
/// English, and serves every label that was given a key.
class ZetLocalization : public SceneSystem {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    explicit ZetLocalization(Scene& scene);

    /// The key's text; the key itself, with a logged error, when the language lacks it.
    std::string Get(std::string_view key) const;

    const std::string& language() const { return currentLanguage_; }
    /// Every key of the current language with its text.
    const Table& table() const { return dictionary_; }
    /// Loads the language's file and refreshes every label. It saves nothing.
    void SetLanguage(std::string_view name);
    /// While no language is saved, takes and saves the device's, if the game speaks it.
    void ChooseFirstLanguage();

    /// Reads lines of "key = text". Other lines are skipped, and of two lines with one key the first holds.
    static Table Parse(std::string_view file);
    /// A label's text may end in "|" and the font size to show it at.
    static ui::Translation SplitFontSize(const std::string& text);

private:
    Scene& scene_;
    std::string currentLanguage_;
    Table dictionary_;
};

}  // namespace hm
