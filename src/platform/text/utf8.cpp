/*
 * Converts between UTF-8 and code points. Decoding always yields a result: malformed input becomes
 * U+FFFD and reading goes on behind it.
 */
#include "platform/text/utf8.h"

#include <bit>

namespace hm::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
/// The smallest code point that needs a sequence of the given length.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalar(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string points;
    points.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int length = std::countl_one(lead);
        // The number of leading one bits is the sequence's length; exactly one marks a
        // continuation byte without a lead.
        if (length == 0 || length == 1 || length > 4) {
            points += length == 0 ? lead : kReplacement;
            continue;
        }
        char32_t point = lead & (0x7F >> length);
        int read = 1;
        // Stops before a byte that does not continue the sequence, so a cut-off sequence does not
        // swallow the character after it.
        for (; read < length && at < utf8.size() && (utf8[at] & 0xC0) == 0x80; ++read) {
            point = point << 6 | (utf8[at++] & 0x3F);
        }
        // Overlong forms are refused too: C0 80 decodes to 0, below the 0x80 that two bytes
        // require.
        points += read == length && point >= kSmallest[length] && IsScalar(point) ? point : kReplacement;
    }
    return points;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string utf8;
    for (const char32_t point : codePoints) {
        if (point < kSmallest[2]) {
            utf8 += static_cast<char>(point);
            continue;
        }
        const int length = point < kSmallest[3] ? 2 : point < kSmallest[4] ? 3 : 4;
        // The cast keeps the low byte, where the shift leaves the length marker: U+00E9 gives C3,
        // then A9.
        utf8 += static_cast<char>(0xFF00 >> length | point >> 6 * (length - 1));
        for (int tail = length - 2; tail >= 0; --tail) utf8 += static_cast<char>(0x80 | (point >> 6 * tail & 0x3F));
    }
    return utf8;
}

}  // namespace hm::text
