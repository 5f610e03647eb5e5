/*
 * Checks how text is broken into lines, shrunk, ordered for mixed directions and matched to
 * glyphs. Most tests lay a text out at size 10 and turn the glyphs back into a string in screen
 * order, so that the expected results can be read as text. Box widths come from measuring a piece
 * of the same text, which keeps the tests independent of the font's actual measures.
 */
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace hm::text {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    /// The text's characters as they stand on the screen from left to right, with '|' between lines.
    std::string OnScreen(std::string_view text, float width = 1000) const {
        const std::u32string points = DecodeUtf8(text);
        const Layout layout = LayOut(fonts, text, {.size = 10}, width, 1000);
        std::u32string seen;
        for (size_t index = 0; index < layout.glyphs.size(); ++index) {
            // Glyphs come line by line with y pointing up, so a drop of more than half the font
            // size means a new line, while smaller shifts within a line do not count.
            if (index > 0 && layout.glyphs[index - 1].y - layout.glyphs[index].y > 5) seen += U'|';
            // A cluster counts code points, not bytes, which is why the text is decoded first.
            seen += points[layout.glyphs[index].cluster];
        }
        return EncodeUtf8(seen);
    }

    float Width(std::string_view text) const { return LayOut(fonts, text, {.size = 10}, 1000, 1000).width; }

    Fonts fonts;
};

TEST_F(TextLayoutTest, WrapsAtSpacesHyphensAndLineFeeds) {
    EXPECT_EQ(OnScreen("one two seven", Width("one two") + 1), "one two|seven");
    EXPECT_EQ(OnScreen("one two seven", Width("one two") - 1), "one|two|seven");
    EXPECT_EQ(OnScreen("Mana-Trank", Width("Mana-Tra")), "Mana-|Trank");
    // A hyphen before a digit is a sign: the line breaks at the space, not after the minus as it
    // does in "Mana-Trank".
    EXPECT_EQ(OnScreen("mana -25", Width("mana -2")), "mana|-25");
    EXPECT_EQ(OnScreen("one\r\ntwo"), "one|two");
    EXPECT_EQ(LayOut(fonts, "a\n\nb", {}, 100, 100).lineCount, 3);
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndReportsWhatStillOverflows) {
    const float width = Width("Verteidigung");
    // The width was measured at size 10, so the text must come down from 20 to 10, which the
    // minimum of 8 allows.
    const Layout shrunk = LayOut(fonts, "Verteidigung", {.size = 20, .minSize = 8}, width + 1, 100);
    EXPECT_EQ(shrunk.size, 10);
    EXPECT_EQ(shrunk.lineCount, 1);
    EXPECT_FALSE(shrunk.overflows);

    // At 15 the word is still too wide and may shrink no further, so the size stops at the minimum
    // and the overflow is reported.
    const Layout split = LayOut(fonts, "Verteidigung", {.size = 20, .minSize = 15}, width, 100);
    EXPECT_EQ(split.size, 15);
    EXPECT_TRUE(split.overflows);
    EXPECT_TRUE(LayOut(fonts, "a\nb\nc", {.size = 20, .minSize = 10}, 100, 25).overflows);
    EXPECT_TRUE(LayOut(fonts, "a b", {}, 0, 0).overflows);
}

TEST_F(TextLayoutTest, ArabicRunsRightToLeftWithNumbersAndLatinInTheirOwnOrder) {
    EXPECT_EQ(OnScreen("\u064A\u0648\u0645 125"), "125 \u0645\u0648\u064A");
    EXPECT_EQ(OnScreen("\u064A\u0648\u0645 HP 12 \u0645\u0646"), "\u0646\u0645 HP 12 \u0645\u0648\u064A");
    // The first word stays on the first line.
    EXPECT_EQ(OnScreen("\u064A\u0648\u0645 \u0645\u0646", Width("\u064A\u0648\u0645") + 1),
              "\u0645\u0648\u064A|\u0646\u0645");
}

TEST_F(TextLayoutTest, KeepsASignBeforeItsNumberInEitherDirection) {
    const struct {
        std::string_view text;
        std::string_view seen;
    } cases[] = {
        {"+16 \u064A\u0648\u0645", "\u0645\u0648\u064A +16"},
        {"\u064A\u0648\u0645 -25", "-25 \u0645\u0648\u064A"},
        {"\u064A\u0648\u0645 \u22123", "\u22123 \u0645\u0648\u064A"},
        {"+6 % \u064A\u0648\u0645", "\u0645\u0648\u064A % +6"},
        {"Damage +16", "Damage +16"},
        {"HP -5 (\u064A\u0648\u0645)", "HP -5 (\u0645\u0648\u064A)"},
        // After an Arabic letter a percent sign follows the number, and a range starts at the right.
        {"\u064A\u0648\u0645 +5%", "%+5 \u0645\u0648\u064A"},
        {"\u064A\u0648\u0645 10-20", "20-10 \u0645\u0648\u064A"},
        // A sign with no number after it stays where it stood.
        {"\u064A\u0648\u0645 + \u0645\u0646", "\u0646\u0645 + \u0645\u0648\u064A"},
    };
    for (const auto& each : cases) EXPECT_EQ(OnScreen(each.text), each.seen) << each.text;
}

TEST_F(TextLayoutTest, JoinsArabicLettersAndReportsOnlyWhatNoFaceCanDraw) {
    const Layout joined = LayOut(fonts, "\u0628\u0628\u0628", {}, 100, 100);
    ASSERT_EQ(joined.glyphs.size(), 3u);
    // One letter three times over takes its initial, medial and final shapes, so neighbours must
    // differ in glyph.
    EXPECT_NE(joined.glyphs[0].id.index, joined.glyphs[1].id.index);
    EXPECT_NE(joined.glyphs[1].id.index, joined.glyphs[2].id.index);
    EXPECT_FALSE(LayOut(fonts, "İğşßçœ Жёлтый \u064A\u0648\u0645 ×→•", {}, 999, 99).missesGlyphs);
    EXPECT_TRUE(LayOut(fonts, "城", {}, 999, 99).missesGlyphs);
}

TEST(Utf8Test, RoundTripsAndReplacesMalformedSequences) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aç€𝄞")), "aç€𝄞");
    // The lead byte C3 must not swallow the z after it. The stray 80, the overlong pair C0 80 and
    // the cut-off E2 82 then give one replacement each.
    EXPECT_EQ(DecodeUtf8("\xC3z\x80\xC0\x80\xE2\x82"), U"\uFFFDz\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace hm::text
