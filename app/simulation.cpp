/*
 * Plays a whole game without waiting for real time: a manual clock is pushed forward frame by
 * frame while a strategy works the screen through the bot. Each pass of the loop steps the engine,
 * lets the bot act when its reaction wait is over, and hands a sample to the record. The printed
 * summary and the optional report files are made from that record once the run has finished.
 */
#include "simulation.hpp"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>

#include "core/economy/economy_values.hpp"
#include "game_setup.hpp"
#include "platform/application.hpp"
#include "platform/clock.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/prefs/prefs_store.hpp"
#include "play_strategy.hpp"
#include "run_record.hpp"

namespace app::simulation {
namespace {

constexpr double kSecondsPerDay = 86400;

// The game's clock follows the simulated time, so the idle player's absences
// are what the offline earnings see.
class SimulatedSession : public Session {
public:
    SimulatedSession(engine::Engine& engine, std::shared_ptr<engine::ManualClock> clock)
        : engine_(engine), clock_(std::move(clock)) {}

    double now() const override { return now_; }
    // No frame is stepped here, only the clock moves. It must move between the pause and the
    // resume, so that the game finds the whole absence in the difference between the two.
    void LeaveFor(double seconds) override {
        engine_.SendFocus(false);
        engine_.SendPause(true);
        clock_->Advance(seconds);
        now_ += seconds;
        engine_.SendPause(false);
        engine_.SendFocus(true);
    }
    void Step(double seconds) {
        // The clock goes first, so the frame already runs at its new time.
        clock_->Advance(seconds);
        engine_.Step(static_cast<float>(seconds));
        now_ += seconds;
    }

private:
    engine::Engine& engine_;
    std::shared_ptr<engine::ManualClock> clock_;
    // Moves together with the clock but counts from zero, whatever the clock itself reads.
    double now_ = 0;
};

Sample Observe(const PlayBot& bot, const Session& session) {
    // Filled by position, so the order must match the fields of Sample.
    return {session.now(),  bot.money(),          bot.incomePerSecond(),
            bot.level(),    bot.picturePercent(), core::EconomyValues::curPrestigeLvl,
            bot.purchases()};
}

std::string Minutes(double seconds) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << seconds / 60 << " min";
    return out.str();
}

void PrintSummary(const std::string& strategy, const RunRecord& record, const PlayCounts& counts, double wallSeconds) {
    std::cout << "Simulated " << strategy << ": " << Minutes(record.last().time) << " of game time in " << wallSeconds
              << " s\n";
    const auto painting = record.paintingDurations();
    for (const auto& [level, seconds] : record.pictureDurations()) {
        // Both maps are built from the same finished levels, so at() finds every one.
        std::cout << "  picture " << level << " finished in " << Minutes(seconds) << " (painted in "
                  << Minutes(painting.at(level)) << ")\n";
    }
    for (const auto& [level, seconds] : record.longestWaits()) {
        std::cout << "  longest wait between purchases on picture " << level << ": " << Minutes(seconds) << '\n';
    }
    for (const LevelChange& change : record.levelChanges()) {
        std::cout << "  level " << change.level << " after " << Minutes(change.time) << ", saved for "
                  << Minutes(change.savedFor) << ", money left " << change.money << '\n';
    }
    std::cout << "  purchases " << record.last().purchases << ", money " << record.last().money << ", income "
              << record.last().income << "/s, wallet " << (record.finite() ? "finite" : "NOT FINITE") << '\n';
    std::cout << "  ads " << counts.ads << ", taps " << counts.taps << ", fly boxes " << counts.flyBoxes << ", spins "
              << counts.spins << ", time travels for gems " << counts.gemTravels << ", gallery upgrades "
              << counts.galleryUpgrades << ", prestige restarts " << counts.restarts << '\n';
}

}  // namespace

int RunSimulation(const Options& options) {
    auto strategy = MakeStrategy(options.simulate);
    if (!strategy) return 2;  // the options reject other names first

    // A copy, because the data folder may be replaced below.
    Options run = options;
    std::filesystem::path scratch;
    if (run.dataDir.empty()) {
        // The random suffix keeps runs of the same strategy apart when they go on side by side.
        // The path stays empty when the caller named a folder, and the cleanup at the end relies
        // on that.
        scratch = std::filesystem::temp_directory_path() /
                  ("brushwork-sim-" + options.simulate + "-" + std::to_string(std::random_device{}()));
        run.dataDir = scratch.string();
    }
    std::error_code ec;
    // Checked before PrepareRun, while nothing has been set up yet.
    if (std::filesystem::exists(std::filesystem::path(run.dataDir) / "prefs.sqlite", ec)) {
        std::cerr << "brushwork: the simulation plays a new game; " << run.dataDir
                  << " already holds one (choose an empty --data-dir)\n";
        return 1;
    }

    const auto wallStart = std::chrono::steady_clock::now();
    engine::Log::SetQuiet(true);
    engine::Engine engine;
    if (!PrepareRun(engine, run)) return 1;
    // A simulated game is never continued: it plays on the store in memory,
    // without the file write the wallet makes every second.
    engine::PrefsStore::Close();
    // The simulated phone is online, whatever the machine running it is.
    engine.application().reachabilityProbe = [] { return engine::NetworkReachability::ReachableViaLocalAreaNetwork; };
    auto clock = std::make_shared<engine::ManualClock>();
    // Set before the first scene starts, so that the scene never runs on another clock.
    engine.SetClock(clock);
    StartFirstScene(engine, run);

    SimulatedSession session(engine, clock);
    PlayBot bot;
    RunRecord record;
    // A hand reacts one or two seconds after the last action.
    std::mt19937 reactions(options.seed);
    std::uniform_int_distribution<int> framesToReact(1, 2);
    int waitFrames = 0;
    const double endAt = options.simulateDays * kSecondsPerDay;
    const double frame = options.frameTimeGiven ? options.frameTime : kFrameSeconds;
    // An absence is not cut short at the end: with one day simulated, leaving for 28800 s at 86000
    // s ends the run at 114800 s.
    while (session.now() < endAt && !engine.quitRequested()) {
        session.Step(frame);
        // Time has passed all the same, but such a frame is neither acted on nor recorded.
        if (!bot.Ready()) continue;
        // Starts at 0, so the bot acts on the first ready frame. After that a draw of 1 means
        // acting on the next ready frame, and 2 means letting one go by.
        if (--waitFrames <= 0) {
            waitFrames = framesToReact(reactions);
            // The strategy gets its turn only when there was no interruption to handle and no step
            // towards the next level to take, so one turn goes to one of the three.
            if (!bot.HandleInterruptions() && !bot.StepTowardsNextLevel()) strategy->Act(bot, session);
        }
        // Taken after the action, so it includes a purchase or an absence from this same frame.
        record.Observe(Observe(bot, session));
        // The bad sample is already in the record, so the summary and the report are still written
        // before the run returns 1.
        if (!record.finite()) break;
    }
    FinishRun(engine);
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    PrintSummary(options.simulate, record, bot.counts(), wallSeconds);
    if (!options.reportDir.empty()) {
        const std::filesystem::path dir(options.reportDir);
        std::filesystem::create_directories(dir, ec);
        record.WriteCsv(dir / (options.simulate + ".csv"));
        record.WriteSummary(dir / (options.simulate + "-summary.tsv"), options.simulate, options.simulateDays,
                            wallSeconds, bot.counts());
        std::cout << "  report in " << dir.string() << '\n';
    }
    // Only the folder made here is deleted, never one the caller chose.
    if (!scratch.empty()) std::filesystem::remove_all(scratch, ec);
    if (!record.finite()) {
        std::cerr << "brushwork: the wallet left the finite numbers at " << Minutes(record.last().time) << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app::simulation
