#pragma once
// The display titles of the pictures in the gallery: fixed English titles by
// picture index, never looked up in the dictionary.

#include <cstdint>
#include <string>

namespace gallery {

// The index of the secret picture, which has a window of its own.
constexpr std::int32_t kSecretPictureId = 9;

// Empty for an index without a picture.
const std::string& PictureTitle(std::int32_t index);

}  // namespace gallery
