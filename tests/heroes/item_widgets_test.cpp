/*
 * Checks the font size chosen for item names of different lengths, in Latin and Cyrillic letters.
 */
#include "heroes/item_widgets.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(ItemWidgetsTest, ALongNameShrinksByItsCharactersNotItsBytes) {
    // The shrunken sizes fit a loss of one sixtieth for each character past 21: 22 characters give
    // 59/60 and 25 give 56/60. Counted in bytes, the 20 Cyrillic characters of the third name
    // would shrink too.
    const struct {
        const char* name;
        float size;
    } cases[] = {
        {"Signet of the Sun", 16},
        {"Перчатки Звёздной ночи", 16 * 59 / 60.f},  // 22 letters in 42 bytes
        {"Кольцо Звёздной ночи", 16},
        {"Helm of the Thousand Suns", 16 * 56 / 60.f},
    };
    for (const auto& [name, size] : cases) EXPECT_FLOAT_EQ(ItemNameSize(name), size) << name;
}

}  // namespace
}  // namespace hm
