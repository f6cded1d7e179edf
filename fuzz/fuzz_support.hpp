#pragma once
// Shared by the fuzz targets: the input as text, a quiet log, and a check
// that stops the run (so libFuzzer keeps the input) when a property fails.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "platform/log.hpp"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLog() { engine::Log::SetQuiet(true); }

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    __builtin_trap();
}

}  // namespace fuzz
