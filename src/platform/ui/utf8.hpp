#pragma once
// Walking UTF-8 text by code point. Broken sequences read as U+FFFD one byte
// at a time, so bad text never stops a label or an input field.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at offset and moves offset past it.
char32_t DecodeUtf8At(std::string_view text, std::size_t& offset);
std::string EncodeUtf8(char32_t codePoint);
std::size_t CountCodePoints(std::string_view text);
// Byte offset of the code point with this index (the text's size when past the end).
std::size_t ByteOffsetOfCodePoint(std::string_view text, std::size_t index);
// Scripts written without spaces, where a line may break between any two characters.
bool IsBreakableIdeograph(char32_t codePoint);

}  // namespace engine
