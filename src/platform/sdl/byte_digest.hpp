#pragma once
// A quick 64-bit digest of raw bytes, eight at a time: enough to tell whether
// what is drawn differs from last frame's (not for anything an attacker picks).

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::sdl {

inline std::uint64_t MixDigest(std::uint64_t digest, std::uint64_t word) {
    digest ^= word + 0x9e3779b97f4a7c15ull + (digest << 6) + (digest >> 2);
    digest *= 0xff51afd7ed558ccdull;
    return digest ^ (digest >> 32);
}

inline std::uint64_t DigestBytes(const void* data, std::size_t size, std::uint64_t digest = 0) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        digest = MixDigest(digest, word);
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes + i, size - i);
    return MixDigest(digest, tail ^ (static_cast<std::uint64_t>(size) << 56));
}

}  // namespace engine::sdl
