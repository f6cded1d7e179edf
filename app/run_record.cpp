/*
 * Folds the stream of per-frame samples into a few maps and lists, then derives durations and
 * writes the report files from them. Observe does all the collecting by comparing each sample with
 * the one before it; the other methods only read what it stored. Samples must therefore arrive in
 * time order.
 */
#include "run_record.hpp"

#include <cmath>
#include <fstream>
#include <iomanip>

#include "production/level_progress.hpp"

namespace app::simulation {

void RunRecord::Observe(const Sample& now) {
    if (!std::isfinite(now.money) || !std::isfinite(now.income)) finite_ = false;
    if (!started_) {
        started_ = true;
        // With the first sample copied into last_, the comparisons below see no change of level or
        // purchases, and waits count from here.
        lastPurchaseAt_ = now.time;
        last_ = now;
    }
    // Saving up for an unlock is kept apart from the waits while painting.
    if (now.level != last_.level) {
        // The wait is read before the reset below. With the last purchase at 300 s and the unlock
        // at 420 s, savedFor is 120, and a purchase at 425 s counts as a wait of 5 s on the new
        // level.
        levelChanges_.push_back({now.time, now.level, now.money, now.time - lastPurchaseAt_});
        lastPurchaseAt_ = now.time;
    }
    if (now.purchases != last_.purchases) {
        double& longest = longestWait_[now.level];
        longest = std::max(longest, now.time - lastPurchaseAt_);
        lastPurchaseAt_ = now.time;
    }
    // try_emplace keeps the first time, so a level reached again after a restart changes neither
    // its arrival nor its finish.
    arrived_.try_emplace(now.level, now.time);
    if (now.picturePercent >= production::kLevelFinishedPercent) finished_.try_emplace(now.level, now.time);
    if (now.time >= nextSampleAt_ || now.level != last_.level) {
        samples_.push_back(now);
        // Counted from this sample, not from the previous due time, so an absence of hours leaves
        // one row instead of a backlog.
        nextSampleAt_ = now.time + kSampleSeconds;
    }
    last_ = now;
}

std::map<std::int32_t, double> RunRecord::pictureDurations() const {
    std::map<std::int32_t, double> out;
    // From the end of the picture before (the start of the run for the first).
    double previous = 0;
    // The map runs in level order: finishes at 600 s and 1500 s give 600 and 900.
    for (const auto& [level, at] : finished_) {
        out[level] = at - previous;
        previous = at;
    }
    return out;
}

std::map<std::int32_t, double> RunRecord::paintingDurations() const {
    std::map<std::int32_t, double> out;
    // The lookup cannot throw, because Observe stores the arrival before it can store a finish.
    for (const auto& [level, at] : finished_) out[level] = at - arrived_.at(level);
    return out;
}

void RunRecord::WriteCsv(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << "time_s,money,income_per_s,level,picture_percent,prestige,purchases\n";
    out << std::setprecision(10);
    std::vector<Sample> rows = samples_;
    // Adds the final state when it fell between two sampling times.
    if (started_ && (rows.empty() || rows.back().time != last_.time)) rows.push_back(last_);
    for (const Sample& s : rows) {
        out << s.time << ',' << s.money << ',' << s.income << ',' << s.level << ',' << s.picturePercent << ','
            << s.prestige << ',' << s.purchases << '\n';
    }
}

void RunRecord::WriteSummary(const std::filesystem::path& file, const std::string& strategy, double days,
                             double wallSeconds, const PlayCounts& counts) const {
    std::ofstream out(file);
    out << std::setprecision(10);
    out << "strategy\t" << strategy << "\ndays\t" << days << "\nwall_seconds\t" << wallSeconds << "\nfinite\t"
        << (finite_ ? 1 : 0) << "\npurchases\t" << last_.purchases << "\nads\t" << counts.ads << "\ntaps\t" << counts.taps << "\nfly_boxes\t" << counts.flyBoxes
        << "\nspins\t" << counts.spins << "\ngem_travels\t" << counts.gemTravels << "\ngallery_upgrades\t"
        << counts.galleryUpgrades << "\nrestarts\t" << counts.restarts << "\nfinal_money\t"
        << last_.money << "\nfinal_income\t" << last_.income << "\nfinal_level\t" << last_.level << "\n";
    for (const auto& [level, seconds] : pictureDurations()) {
        out << "picture\t" << level << '\t' << seconds << '\t' << finished_.at(level) << '\n';
    }
    for (const auto& [level, seconds] : paintingDurations()) out << "painting\t" << level << '\t' << seconds << '\n';
    for (const auto& [level, seconds] : longestWait_) out << "longest_wait\t" << level << '\t' << seconds << '\n';
    for (const LevelChange& change : levelChanges_) {
        out << "level_change\t" << change.level << '\t' << change.time << '\t' << change.money << '\t'
            << change.savedFor << '\n';
    }
}

}  // namespace app::simulation
