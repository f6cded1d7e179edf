/*
 * Converts between UTF-8 bytes and code points. Counting and offset lookup both step through
 * DecodeUtf8At, so they agree on where each character starts even in broken text. It reads the
 * lead byte unchecked, so the offset must be below the text's size.
 */
#include "platform/ui/utf8.hpp"

namespace engine {

char32_t DecodeUtf8At(std::string_view text, std::size_t& offset) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    if (lead < 0x80) {
        ++offset;
        return lead;
    }
    std::size_t length = 0;
    char32_t value = 0;
    // Length stays 0 for bytes that cannot lead a sequence: stray continuation bytes, 0xC0 and
    // 0xC1, which could only spell ASCII the long way, and 0xF5 upwards, which would pass
    // U+10FFFF.
    if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        value = lead & 0x07;
    }
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a possible start of its own.
            ++offset;
            return kReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (next & 0x3F);
    }
    offset += length;
    return value;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // For example, 0xE9 becomes C3 A9.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) DecodeUtf8At(text, offset);
    return count;
}

std::size_t ByteOffsetOfCodePoint(std::string_view text, std::size_t index) {
    std::size_t offset = 0;
    // In a text of a two-byte character followed by a digit, index 1 gives offset 2.
    for (std::size_t i = 0; i < index && offset < text.size(); ++i) DecodeUtf8At(text, offset);
    return offset;
}

bool IsBreakableIdeograph(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF)     // CJK radicals, punctuation, kana, unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)  // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace engine
