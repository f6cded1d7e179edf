#pragma once
// The localization keys that picture parts may use; the dictionary translates
// exactly these.

#include <span>
#include <string_view>

namespace gallery {

std::span<const std::string_view> PartKeyVocabulary();
bool IsPartKey(std::string_view key);

}  // namespace gallery
