/*
 * Reads a PNG's pixel size from its first 24 bytes without decoding the image, giving nothing if
 * the file is unreadable, too short, not a PNG or out of range.
 */
#include "platform/ui/png_size.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t BigEndian(const unsigned char* bytes) {
    // Bytes are widened before shifting, since a high byte shifted by 24 could overflow a signed
    // int. The bytes 0, 0, 1, 64 give 256 + 64 = 320.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

std::optional<Vec2> ReadPngSize(const std::filesystem::path& file) {
    // Signature, then the IHDR chunk: length, "IHDR", width, height (big-endian).
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return std::nullopt;
    const std::uint32_t width = BigEndian(&header[16]);
    const std::uint32_t height = BigEndian(&header[20]);
    // Up to 2^24 a float holds every whole number exactly, so the conversion below loses nothing.
    if (width == 0 || height == 0 || width > (1u << 24) || height > (1u << 24)) return std::nullopt;
    return Vec2(static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine
