#pragma once
// The video download of the cross-promotion.

#include <string>

#include "platform/timed_task.hpp"

namespace Brindlewerk::CrossPromo::Core {

struct CrossPromoClient {
    static constexpr std::size_t kMaxVideoBytes = 64u << 20;
    static constexpr double kDownloadSeconds = 120;

    // Writes the body to FileName (whole or not at all). On failure logs the
    // reason and sets the player Offline; no file is written.
    static engine::TimedTask DownloadVideo(std::string URL, std::string FileName);
};

}  // namespace Brindlewerk::CrossPromo::Core
