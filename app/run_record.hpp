#pragma once
// What one simulated run saw: a sample of the wallet every game minute,
// when each picture was finished, the longest wait between two purchases
// on each picture, and the money at each level change. Written as a CSV of
// the samples and a summary the report reads.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace app::simulation {

struct Sample {
    double time = 0;  // game seconds
    double money = 0;
    double income = 0;  // per second, with every multiplier
    std::int32_t level = 0;
    float picturePercent = 0;
    float prestige = 0;
    std::int64_t purchases = 0;
};

// What the player did besides buying.
struct PlayCounts {
    std::int64_t ads = 0;
    std::int64_t taps = 0;
    std::int64_t flyBoxes = 0;
    std::int64_t spins = 0;
    std::int64_t gemTravels = 0;
    std::int64_t galleryUpgrades = 0;
    std::int64_t restarts = 0;
};

struct LevelChange {
    double time = 0;
    std::int32_t level = 0;
    double money = 0;     // left after the unlock
    double savedFor = 0;  // seconds from the last purchase before it
};

class RunRecord {
public:
    static constexpr double kSampleSeconds = 60;

    // Called after every frame with what the screen shows; away time arrives as one jump.
    void Observe(const Sample& now);

    // False once the wallet held a value that is not a finite number.
    bool finite() const { return finite_; }
    const std::map<std::int32_t, double>& finishTimes() const { return finished_; }
    // Seconds from the end of the picture before (or the start of the run) to the picture's end.
    std::map<std::int32_t, double> pictureDurations() const;
    // Seconds from the first arrival at the picture to its first end: the painting alone,
    // without the saving for its unlock or the pictures played again after a prestige restart.
    std::map<std::int32_t, double> paintingDurations() const;
    // The longest wait between two purchases while painting each picture.
    const std::map<std::int32_t, double>& longestWaits() const { return longestWait_; }
    const std::vector<LevelChange>& levelChanges() const { return levelChanges_; }
    const Sample& last() const { return last_; }

    void WriteCsv(const std::filesystem::path& file) const;
    void WriteSummary(const std::filesystem::path& file, const std::string& strategy, double days, double wallSeconds,
                      const PlayCounts& counts) const;

private:
    std::vector<Sample> samples_;
    Sample last_;
    bool started_ = false;
    bool finite_ = true;
    double nextSampleAt_ = 0;
    double lastPurchaseAt_ = 0;
    std::map<std::int32_t, double> finished_;
    std::map<std::int32_t, double> arrived_;
    std::map<std::int32_t, double> longestWait_;
    std::vector<LevelChange> levelChanges_;
};

}  // namespace app::simulation
