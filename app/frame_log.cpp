/*
 * Writes the collected times in one pass with six decimals, replacing what the file held before.
 */
#include "frame_log.hpp"

#include <cstdio>
#include <fstream>

#include "platform/log.hpp"

namespace app {

bool FrameLog::Write() const {
    if (!enabled()) return true;
    std::ofstream out(file_, std::ios::trunc);
    char line[32];
    for (const double seconds : times_) {
        std::snprintf(line, sizeof line, "%.6f\n", seconds);
        out << line;
    }
    out.flush();
    // Stream errors stay set, so this one test covers a failed open, write or flush.
    if (!out) {
        engine::Log::Error("Cannot write the frame log " + file_.string());
        return false;
    }
    return true;
}

}  // namespace app
