#pragma once
// How the simulated player plays. Each frame the runner hands the strategy
// the bot (the screen) and the session (the clock, and leaving the game).
// A new way of playing, or a new thing to do on screen, is one more
// strategy or one more purchase list of the bot.

#include <memory>
#include <string>
#include <vector>

#include "play_bot.hpp"

namespace app::simulation {

class Session {
public:
    virtual ~Session() = default;
    // Game seconds since the simulation began (away time included).
    virtual double now() const = 0;
    // Puts the game in the background for that long, then brings it back.
    virtual void LeaveFor(double seconds) = 0;
};

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual void Act(PlayBot& bot, Session& session) = 0;
};

// "cheapest", "best", "best-ads" or "idle"; null for another name.
std::unique_ptr<Strategy> MakeStrategy(const std::string& name);
const std::vector<std::string>& StrategyNames();

}  // namespace app::simulation
