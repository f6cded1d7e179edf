#pragma once
// The times of presented frames, kept in memory during the run and written
// at its end (one number of seconds since the window opened per line), so
// measuring costs the loop no file writes.

#include <filesystem>
#include <vector>

namespace app {

class FrameLog {
public:
    explicit FrameLog(std::filesystem::path file) : file_(std::move(file)) {}
    bool enabled() const { return !file_.empty(); }
    void Add(double seconds) {
        if (enabled()) times_.push_back(seconds);
    }
    // Logs and returns false when the file cannot be written.
    bool Write() const;

private:
    std::filesystem::path file_;
    std::vector<double> times_;
};

}  // namespace app
