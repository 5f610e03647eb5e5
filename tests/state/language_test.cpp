/*
 * Checks the language files themselves, the parser that turns them into tables, and the way a
 * chosen language reaches labels and saves. The file tests take the first language as the measure
 * for the others; the game tests compare what the labels show with those same tables.
 */
#include <algorithm>
#include <regex>
#include <set>

#include "platform/content/asset_files.h"
#include "platform/ui/ui_system.h"
#include "state/language/languages.h"
#include "state/language/zet_localization.h"
#include "support/game_fixture.h"

namespace hm {
namespace {

// The language's name serves both as its file name and as the value saved under DilSecenegi.
std::string FileOf(const Language& language) {
    return SharedAssets().Read("Localization/" + std::string(language.name) + ".txt");
}

// A multiset ignores order but not number: a translation may swap "{a} {b}", yet dropping one or
// using it twice makes a difference.
std::multiset<std::string> Placeholders(const std::string& text) {
    const std::regex placeholder(R"(\{\w*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST(Languages, AllHaveTheSameKeysAndPlaceholders) {
    const auto english = ZetLocalization::Parse(FileOf(kLanguages[0]));
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const std::string file = FileOf(language);
        const auto table = ZetLocalization::Parse(file);
        // The parser keeps one entry per key and skips malformed lines, so either fault leaves
        // fewer entries than newlines. This needs a newline after the last line too.
        EXPECT_EQ(std::ssize(table), std::ranges::count(file, '\n')) << "a key stands twice, or a line is broken";
        EXPECT_EQ(table.size(), english.size());
        // With equal sizes, finding each English key in the table proves that both key sets are
        // the same.
        for (const auto& [key, text] : english) {
            ASSERT_TRUE(table.contains(key)) << key;
            EXPECT_EQ(Placeholders(table.at(key)), Placeholders(text)) << key;
        }
    }
}

TEST(Languages, FileFormat) {
    const ZetLocalization::Table expected{{"a", "one = two"}, {"b", "up\ndown"}, {" c", "kept\r"}};
    // The first " = " splits a line, so "one = two" survives as text. The empty line, "word" and
    // "x=y" are skipped, the two characters \n become a line break, outer spaces and "\r" stay,
    // and the first "a" beats the later one.
    EXPECT_EQ(ZetLocalization::Parse("a = one = two\n\nword\nx=y\nb = up\\ndown\n c = kept\r\na = later"), expected);
    // The size counts only if everything after the bar is a number: "4x" gives 0, but the suffix
    // is still cut from the text.
    for (const auto& [text, size] : {std::pair{"Word|40", 40}, {"Word|4x", 0}, {"Word|", 0}, {"Word", 0}}) {
        EXPECT_EQ(ZetLocalization::SplitFontSize(text).text, "Word");
        EXPECT_EQ(ZetLocalization::SplitFontSize(text).fontSize, size) << text;
    }
}

using LanguageTest = GameFixture;

TEST_F(LanguageTest, TheDeviceChoosesOnlyWhileNothingIsSaved) {
    game.device.locale = "ja_JP";
    game.Start();
    EXPECT_EQ(game.Text("txtLevel"), "Level 1");
    EXPECT_FALSE(game.saves().Has(keys::DilSecenegi));
    // The first restart picks German from the device and saves it, so the French locale of the
    // second changes nothing.
    for (const char* locale : {"de_AT.UTF-8", "fr_FR"}) {
        game.device.locale = locale;
        game.Restart();
        EXPECT_EQ(game.Text("txtLevel"), "Stufe 1");
        EXPECT_EQ(game.saves().Get(keys::seciliDilIndeksi), 2);
    }
}

TEST_F(LanguageTest, EveryLanguageReachesTheLabelsAtOnce) {
    game.Start();
    game.Tap("AcOptionsPanel");
    game.Tap("AcLanguagePanel");
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        game.Tap({"SetLanguage", std::string(language.name)});
        const auto table = ZetLocalization::Parse(FileOf(language));
        EXPECT_EQ(game.Text("txtLevel"), table.at("Level") + " 1");
        EXPECT_EQ(game.Text("btnLanguage"), table.at("Language"));
        EXPECT_EQ(game.saves().Get(keys::DilSecenegi), language.name);
    }
    EXPECT_TRUE(game.IsShown("pnlLanguage"));
}

}  // namespace
}  // namespace hm
